/*
 * Passes popup requests from authored events to the shared popup queue, either as a bare layout ID
 * or as a full description.
 */
#include "Foundation/UI/Popups/PopupWindowNotifier.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Platform/Host.h"

REGISTER_COMPONENT(PopupWindowNotifier);
REGISTER_COMPONENT(PopupWindowNotifierWithPopulate);

void PopupWindowNotifier::Describe(Schema<PopupWindowNotifier>& schema) {
    schema.Field("popupID", &PopupWindowNotifier::popupID)
        .Operation("ShowPopup", &PopupWindowNotifier::ShowPopup);
}

void PopupWindowNotifier::ShowPopup() { PanelManager::Instance->popupController->PopupOrQueue(popupID); }

void PopupWindowNotifierWithPopulate::Describe(Schema<PopupWindowNotifierWithPopulate>& schema) {
    schema.Field("popupInfo", &PopupWindowNotifierWithPopulate::popupInfo)
        .Operation("ShowPopup", &PopupWindowNotifierWithPopulate::ShowPopup);
}

void PopupWindowNotifierWithPopulate::ShowPopup() {
    const bool onAndroid = Platform::Host::Current().device.kind == Platform::Kind::Android;
    // The override is written into the component's own data, so later calls find it already in
    // place; `None` keeps the general message.
    if (onAndroid && popupInfo.messageOverrideAndroid != LocIDs::None)
        popupInfo.messageLabelsID = popupInfo.messageOverrideAndroid;
    // Passed by value, so the queue moves from a copy and the same popup can be requested again.
    PanelManager::Instance->popupController->PopupOrQueue(popupInfo);
}
