/*
 * Tells a screen whether a popup is showing, and keeps the last answer so that only the change to
 * showing is logged.
 */
#include "SideGames/PopupWatch.h"

#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Platform/Log.h"

bool PopupWatch::IsInTheWay() {
    const PopupMessageBase& popups = *PanelManager::Instance->popupController;
    if (popups.IsShowing() && !wasInTheWay)
        Log::Info("Returning because panel: {} is enabled!", NameOf(popups.CurrentPopup()));
    return wasInTheWay = popups.IsShowing();
}
