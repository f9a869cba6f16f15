/*
 * Turns authored events into screen changes by handing panel IDs to `PanelManager::Instance`. One
 * operation works through two lists of panels, the other goes from the panel above the component
 * to a single target. The second component changes no screen: its operations end in a logged
 * warning.
 */
#include "Foundation/UI/Panels/PanelNotifier.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/Panel.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Platform/Log.h"

REGISTER_COMPONENT(PanelNotifier);
REGISTER_COMPONENT(PanelSwitchNotifier);

void PanelNotifier::Describe(Schema<PanelNotifier>& schema) {
    schema.Field("panelToSwitchTo", &PanelNotifier::panelToSwitchTo)
        .Field("panelsToEnable", &PanelNotifier::panelsToEnable)
        .Field("panelsToDisable", &PanelNotifier::panelsToDisable)
        .Operation("TransitionAll", &PanelNotifier::TransitionAll)
        .Operation("Switch", &PanelNotifier::Switch);
}

void PanelNotifier::TransitionAll() {
    // A panel in both lists is enabled and then disabled, so the second list has the last word.
    for (PanelID panelId : panelsToEnable) PanelManager::Instance->EnableScreen(panelId);
    for (PanelID panelId : panelsToDisable) PanelManager::Instance->DisableScreen(panelId);
}

void PanelNotifier::Switch() {
    // The panel found is kept for later calls, so the search is repeated only while the handle
    // tests false.
    if (!parentPanel) parentPanel = Owner().GetAbove<Panel>();
    if (!parentPanel)
        Fail(
            "Can't find Panel component anywhere above '{0}' in the hierarchy, '{0} (PanelNotifier)' can't "
            "switch to {1}",
            Name(), NameOf(panelToSwitchTo));
    PanelManager::Instance->SwitchToScreen(parentPanel->id, panelToSwitchTo);
}

void PanelSwitchNotifier::Describe(Schema<PanelSwitchNotifier>& schema) {
    schema.Field("PanelToSwitchTo", &PanelSwitchNotifier::PanelToSwitchTo)
        .Operation("Switch", &PanelSwitchNotifier::Switch)
        .Operation("BackButtonPressed", &PanelSwitchNotifier::BackButtonPressed);
}

void PanelSwitchNotifier::Warn() { Log::Warning("DEPRECATED - Use PanelNotifier instead."); }
