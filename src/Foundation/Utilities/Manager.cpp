#include "Foundation/Utilities/Manager.h"

#include "Engine/Runtime/Scenes.h"
#include "Engine/Scene/TypeName.h"
#include "Platform/Log.h"

namespace Quorvant {
namespace {

std::string SimpleName(const std::type_info& type) {
    const std::string name = TypeName(type);
    const std::size_t scope = name.rfind("::");
    return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace

void Manager::KeepIfTopObject() {
    if (!Owner().Parent()) Scenes::KeepAcrossLoads(Owner());
}

void Manager::ReportMissing(const std::type_info& type) {
    Log::Error(
        "You are trying to call upon the instance of {}, but it does not exist in the scene. You'll need to "
        "add it manually first.",
        SimpleName(type));
}

void Manager::ReportTooEarly(const std::type_info& type) {
    Log::Error("You are trying to call upon the instance of {} too early. It has not been initialised yet.",
               SimpleName(type));
}

}  // namespace Quorvant
