/*
 * Keeps the navigation bar in step with the screen below it. PanelManager announces a new menu
 * configuration, Show stores it along with the one before, and the buttons are switched to match.
 * Back presses are routed by that configuration and by the screens on display. Apart from this, a
 * timer in OnFrame rechecks the limited season's button, and changes to the hub's state make that
 * check due at once.
 */
#include "Screens/Hub/PNL_Nav.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Foundation/UI/Binding/TimeField.h"
#include "Foundation/UI/Panels/NavMenuPanel.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Screens/EndOfRound/PNL_EOR.h"
#include "Screens/LevelChoice/PNL_SeasonSelect.h"
#include "Screens/LevelChoice/PNL_SketchbookSelect.h"

REGISTER_COMPONENT(PNL_Nav);

namespace {

bool SketchbooksLocked() { return PNL_SketchbookSelect::Inst && PNL_SketchbookSelect::Inst->ScrollLocked(); }

}  // namespace

void PNL_Nav::Describe(Schema<PNL_Nav>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("homeButton", &PNL_Nav::homeButton)
        .Field("settingsButton", &PNL_Nav::settingsButton)
        .Field("backButton", &PNL_Nav::backButton)
        .Field("limitedSeasonButton", &PNL_Nav::limitedSeasonButton)
        .Field("limitedSeason", &PNL_Nav::limitedSeason)
        .Field("limitedSeasonUpdateFrequency", &PNL_Nav::limitedSeasonUpdateFrequency)
        .Operation("BtnBack", &PNL_Nav::BtnBack)
        .Operation("BtnHome", &PNL_Nav::BtnHome)
        .Operation("BtnPencils", &PNL_Nav::BtnPencils)
        .Operation("BtnSettings", &PNL_Nav::BtnSettings);
}

void PNL_Nav::OnWake() {
    Inst = this;
    // This connection is not dropped in OnDisable, unlike the one for panel states, so the current
    // menu is still tracked while the bar is disabled.
    PanelManager::Instance->OnNavMenuShown.Connect(*this, [this](NavMenuPanel& menu) { Show(menu); });
    UpdateDynamicDisplayOptions();
}

void PNL_Nav::OnEnable() {
    BasicPanel::OnEnable();
    PanelManager& panels = *PanelManager::Instance;
    // The hub may have opened or closed while the bar was disabled and not listening, so its state
    // is read afresh before connecting.
    GameSelectPanelStateChangeCallback(PanelID::GameSelect, panels.IsScreenShown(PanelID::GameSelect));
    panels.OnPanelStateChanged.Connect(
        *this, [this](PanelID panel, bool state) { GameSelectPanelStateChangeCallback(panel, state); });
}

void PNL_Nav::OnDisable() {
    BasicPanel::OnDisable();
    if (PanelManager::Instance) PanelManager::Instance->OnPanelStateChanged.Disconnect(*this);
}

void PNL_Nav::Show(Handle<NavMenuPanel> navMenuPanel) {
    // Just one earlier menu is remembered. With A current, showing B leaves B current and A
    // previous; what came before A is forgotten.
    prevNavMenuPanel = std::exchange(CurrentNavMenuPanel, navMenuPanel);
    UpdateDynamicDisplayOptions();
}

void PNL_Nav::UpdateDynamicDisplayOptions() {
    const Handle<NavMenuPanel> menu = CurrentNavMenuPanel;
    // Home and settings would lead away from the end of the round, so they are hidden while it is
    // active. The back button is exempt, and with no menu set yet the configuration hides nothing.
    const bool mayLeave = !PNL_EOR::Active();
    if (homeButton) homeButton->SetActive(mayLeave && (!menu || menu->showHomeButton));
    if (settingsButton) settingsButton->SetActive(mayLeave && (!menu || menu->showSettingsButton));
    if (backButton) backButton->SetActive(!menu || menu->showBackButton);
}

bool PNL_Nav::SliderDisabled() const {
    return SketchbooksLocked() || (PNL_SeasonSelect::Inst && PNL_SeasonSelect::Inst->ScrollLocked());
}

void PNL_Nav::BtnBack() {
    PanelManager& panels = *PanelManager::Instance;
    if (!CurrentNavMenuPanel) return;
    // Going back is refused while the sketchbook carousel's scrolling is locked, provided that its
    // screen is enabled.
    if (panels.IsScreenEnabled(PanelID::SketchbookSelect) && SketchbooksLocked()) return;

    if (CurrentNavMenuPanel->overrideBackButton) {
        CurrentNavMenuPanel->backButtonEvent.Invoke();
        // Show takes its argument by value, so it can overwrite prevNavMenuPanel while using it.
        // The effect is a swap: the menu just left becomes the previous one.
        if (CurrentNavMenuPanel->usePrevNavPanelOnBack) Show(prevNavMenuPanel);
    } else if (panels.IsScreenShown(PanelID::EOR)) {
        // Over the end-of-round screen, going back closes the screen on top and the bar with it,
        // then restarts the animations underneath in place of ordinary navigation.
        panels.DisableScreen(panels.PeekLastScreen());
        panels.DisableScreen(PanelID::Nav);
        PNL_EOR::Inst->ToggleAnims(true);
    } else {
        panels.NavigateBack();
    }
}

void PNL_Nav::BtnHome() {
    PanelManager::Instance->SwitchToScreen(CurrentNavMenuPanel->panelId, PanelID::GameSelect);
}

void PNL_Nav::OpenOverLastScreen(PanelID target) {
    PanelManager& panels = *PanelManager::Instance;
    if (SketchbooksLocked()) return;
    panels.SwitchToScreen(panels.PeekLastScreen(), target);
}

void PNL_Nav::GameSelectPanelStateChangeCallback(PanelID panel, bool state) {
    if (panel != PanelID::GameSelect) return;
    isOnGameScreen = state;
    // A full timer makes the next OnFrame run the check, so the button does not lag behind the hub
    // by up to an interval.
    limitedSeasonTimer = limitedSeasonUpdateFrequency;
}

void PNL_Nav::OnFrame() {
    limitedSeasonTimer += Time::Delta();
    // Despite its name the frequency is an interval. At 1 second and 0.4 seconds a frame, the
    // check runs on the third frame, at 1.2, and the surplus is dropped.
    if (limitedSeasonTimer < limitedSeasonUpdateFrequency) return;
    limitedSeasonTimer = 0;
    UpdateLimitedSeason();
}

void PNL_Nav::UpdateLimitedSeason() {
    const bool onOffer =
        isOnGameScreen && limitedSeason && limitedSeason->IsLimitedTime() && limitedSeason->IsVisible();
    if (limitedSeasonButton) limitedSeasonButton->SetActive(onOffer);
    if (!onOffer) return;
    TimeField::UpdateUiElement(TimeField::DataField::LimitedSeason, limitedSeason->RemainingVisibleTime());
    // The exchange sets the flag as it reads it, so the popup is requested on the first check that
    // finds the season on offer and not again by this bar.
    if (!std::exchange(hasShownLimitedSeason, true))
        PanelManager::Instance->popupController->PopupOrQueue(PopupIDs::WhatsNew);
}
