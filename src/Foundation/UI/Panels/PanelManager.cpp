/*
 * Keeps the table of screens, switches them on and off, and remembers the path the player took
 * through them. On waking it fills the table by PanelID and initialises each screen; on start it
 * shows the initial ones. Requests then go to Panel::Transition, which calls back into this class
 * to enable linked screens and to add itself to the history. NavigateBack and ReturnToScreen
 * unwind that history and show the screen they arrive at, so the two classes must be changed
 * together.
 */
#include "Foundation/UI/Panels/PanelManager.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/Panel.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Foundation/UI/Popups/RateMePrompt.h"
#include "Foundation/Utilities/Routines.h"
#include "Platform/Log.h"

REGISTER_COMPONENT(PanelManager);

void PanelManager::Describe(Schema<PanelManager>& schema) {
    schema.Field("initialPanels", &PanelManager::initialPanels)
        .Field("FallbackReturnToPanel", &PanelManager::FallbackReturnToPanel)
        .Field("popupController", &PanelManager::popupController)
        .Operation("EnableScreen", [](PanelManager& manager, PanelID id) { manager.EnableScreen(id); })
        .Operation("DisableScreen", &PanelManager::DisableScreen, Caller::Code)
        .Operation("NavigateBack", &PanelManager::NavigateBack, Caller::Code)
        .Operation("ReturnToScreen", &PanelManager::ReturnToScreen);
}

void PanelManager::OnWake() {
    if (Instance) Fail("Singleton Instance trying to be set multiple times");
    Instance = this;
    Initialize();
}

void PanelManager::Initialize() {
    // The largest ID is 21, so there are 22 slots. Number 10 belongs to no ID and stays empty.
    panels.resize(static_cast<size_t>(std::ranges::max(ValuesOf<PanelID>())) + 1);
    for (const Handle<Panel>& panel : Owner().GetAllBelow<Panel>(Include::All)) {
        if (panel->id == PanelID::None) Fail("The screen '{}' has no ID", panel->Name());
        Handle<Panel>& slot = panels.at(static_cast<size_t>(panel->id));
        // A duplicate is only logged: the later screen takes the slot, and the earlier one is
        // never initialised or found by ID.
        if (slot)
            Log::Error("Unable to initialize panels. Multiple panels share same ID: {}, {}", slot->Name(),
                       panel->Name());
        slot = panel;
    }
    // A separate pass, because Init wakes components that may look up other screens, and the table
    // has to be complete by then.
    for (const Handle<Panel>& panel : panels)
        if (panel) panel->Init();

    if (popupController) rateMe = popupController->Owner().GetBelow<RateMePrompt>(Include::All);
    if (rateMe)
        rateMe->InitRateMe();
    else
        Log::Warning("RateMe component not found under the Popup hierarchy");
}

void PanelManager::OnStart() {
    // Calls the panel directly, so neither OnScreenOpening nor OnPanelStateChanged is raised for
    // the initial screens themselves.
    for (const Handle<Panel>& panel : panels)
        if (panel && std::ranges::count(initialPanels, panel->id) > 0) panel->PerformDefaultOnTransition();
}

Handle<Panel> PanelManager::Find(PanelID panelId) const {
    // None is -1, which becomes a huge unsigned index and so fails the range check like any other
    // number outside the table.
    const auto index = static_cast<size_t>(panelId);
    return index < panels.size() ? panels[index] : nullptr;
}

Panel& PanelManager::Require(PanelID panelId) const {
    if (!Find(panelId)) Fail("Panel '{}' not found in the hierarchy", NameOf(panelId));
    return *Find(panelId);
}

void PanelManager::SwitchToScreen(PanelID fromScreen, PanelID toScreen) {
    DisableScreen(fromScreen);
    EnableScreen(toScreen);
}

void PanelManager::EnableScreen(PanelID panelId) {
    // Both signals are raised even if the slot is empty, since Transition merely warns.
    // DisableScreen fails before its signal instead.
    OnScreenOpening.Raise(panelId);
    Transition(panelId);
    OnPanelStateChanged.Raise(panelId, true);
}

void PanelManager::DisableScreen(PanelID panelId) {
    Require(panelId).PerformDefaultOffTransition();
    OnPanelStateChanged.Raise(panelId, false);
}

void PanelManager::EnableScreenInstant(PanelID panelId) { Transition(panelId, Panel::onIdleTransitionName); }

void PanelManager::DisableScreenInstant(PanelID panelId) {
    Transition(panelId, Panel::offIdleTransitionName);
}

// Skips Panel::Transition, so the screen's off event and linked screens are untouched.
void PanelManager::TurnOffScreenImmediately(PanelID panelId) { Require(panelId).Owner().SetActive(false); }

void PanelManager::Transition(PanelID panelId, std::string_view transitionName) {
    if (const Handle<Panel> panel = Find(panelId))
        panel->Transition(transitionName);
    else
        Log::Warning("Unable to transition Panel {}", NameOf(panelId));
}

void PanelManager::EnableOnlyScreens(const std::vector<PanelID>& panelIds) {
    // Covers inactive screens and those about to be enabled too, so listeners get a false for
    // every screen before the true for each listed one.
    for (const Handle<Panel>& panel : panels)
        if (panel) DisableScreen(panel->id);
    for (PanelID panelId : panelIds) EnableScreen(panelId);
}

void PanelManager::DisableAllScreens(bool turnOffImmediately) {
    for (const Handle<Panel>& panel : panels) {
        // Skipping inactive screens keeps their off events from being raised again.
        if (!panel || !panel->Owner().ActiveSelf()) continue;
        if (turnOffImmediately)
            panel->Owner().SetActive(false);
        else
            panel->PerformDefaultOffTransition();
    }
}

bool PanelManager::IsScreenEnabled(PanelID panelId) const {
    return Find(panelId) && Find(panelId)->Owner().ActiveSelf();
}

bool PanelManager::IsScreenShown(PanelID panelId) const { return Find(panelId) && Find(panelId)->IsShown(); }

void PanelManager::AddScreenToNavHistory(PanelID panelId) {
    // Showing the top screen again adds nothing, but a screen further down is added a second time:
    // MainMenu, Settings, MainMenu is a valid history.
    if (!IsScreenPrimaryActive(panelId)) navHistory.push_back(panelId);
}

PanelID PanelManager::PopHistory() {
    // Gives None when the history is empty, which NavigateBack relies on to notice that there is
    // nowhere to go.
    const PanelID top = PeekLastScreen();
    if (!navHistory.empty()) navHistory.pop_back();
    return top;
}

void PanelManager::NavigateBack() {
    const PanelID current = PopHistory();
    // Both entries are removed. With MainMenu, Settings the history is empty here, and showing
    // MainMenu puts it back, provided that screen adds itself to the history.
    const PanelID previous = PopHistory();
    if (previous == PanelID::None)
        Fail("Unable to navigate back to '{}' from '{}'", NameOf(previous), NameOf(current));
    SwitchToScreen(current, previous);
}

void PanelManager::ReturnToScreen(PanelID target) {
    if (std::ranges::count(navHistory, target) == 0) target = FallbackReturnToPanel;
    // The target stays on top, so showing it adds no second entry. From MainMenu, LevelSelect, HUD
    // a return to MainMenu drops HUD, then LevelSelect, and disables whichever is still enabled.
    // If the fallback is not in the history either, the loop empties it.
    while (!navHistory.empty() && navHistory.back() != target)
        if (const PanelID top = PopHistory(); IsScreenEnabled(top)) DisableScreen(top);
    EnableScreen(target);
}

void PanelManager::SetPanelDisableCallback(PanelID panelId, Action callback) {
    // Each screen holds one callback, so a new one replaces the last and an empty one removes it.
    Require(panelId).disableCallback = std::move(callback);
}

void PanelManager::CallOnNextFrame(Action action) {
    // Hosted by the manager, since the screen that asks for this in Panel::OnDisable is itself
    // being deactivated.
    TobrelUtils::ExecuteAtEndOfFrame(*this, std::move(action));
}
