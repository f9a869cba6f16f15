/*
 * Holds the parts of the managers that need no template: keeping a top object across scene loads,
 * and the error lines that `ManagerBase::Instance` logs when it finds no manager or has to
 * initialise one early.
 */
#include "Foundation/Utilities/Manager.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Runtime/Scenes.h"
#include "Platform/Log.h"

namespace Quorvant {

void Manager::KeepIfTopObject() {
    if (!Owner().Parent()) Scenes::KeepAcrossLoads(Owner());
}

void Manager::ReportMissing(const std::type_info& type) {
    Log::Error(
        "You are trying to call upon the instance of {}, but it does not exist in the scene. You'll need to "
        "add it manually first.",
        ContentNameOf(type));
}

void Manager::ReportTooEarly(const std::type_info& type) {
    Log::Error("You are trying to call upon the instance of {} too early. It has not been initialised yet.",
               ContentNameOf(type));
}

}  // namespace Quorvant
