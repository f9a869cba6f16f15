/*
 * Ties the popup queue to a real screen and picks the layout to show among those below its object.
 */
#include "Foundation/UI/Popups/PopupWindowUI.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/PanelManager.h"

REGISTER_COMPONENT(PopupWindowUI);

void PopupWindowUI::Show() { PanelManager::Instance->EnableScreen(PopupPanelId); }

void PopupWindowUI::Hide() { PanelManager::Instance->DisableScreen(PopupPanelId); }

bool PopupWindowUI::IsShowing() const { return PanelManager::Instance->IsScreenEnabled(PopupPanelId); }

Handle<PopupWindowContainer> PopupWindowUI::ShowContainer(PopupIDs popupId) {
    // Searched again only while the list is empty, so a layout added later is not found.
    if (popups.empty()) popups = Owner().GetAllBelow<PopupWindowContainer>(Include::All);
    Handle<PopupWindowContainer> shown;
    for (const Handle<PopupWindowContainer>& container : popups) {
        // The loop goes on after a match, because the remaining layouts must still be switched
        // off.
        container->Owner().SetActive(container->popupId == popupId);
        if (container->popupId == popupId) shown = container;
    }
    return shown;
}
