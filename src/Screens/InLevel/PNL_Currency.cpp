/*
 * Runs the bar with coins and stars, choosing on each enabling whether the stars belong with the
 * screens that are up.
 */
#include "Screens/InLevel/PNL_Currency.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Game/Game.h"

REGISTER_COMPONENT(PNL_Currency);

void PNL_Currency::Describe(Schema<PNL_Currency>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("coinIcon", &PNL_Currency::coinIcon)
        .Field("hintIcon", &PNL_Currency::hintIcon)
        .Field("starDisplay", &PNL_Currency::starDisplay)
        .Field("hintDisplay", &PNL_Currency::hintDisplay)
        .Field("flyoutContainer", &PNL_Currency::flyoutContainer)
        .Operation("BtnAddCurrency", &PNL_Currency::BtnAddCurrency);
}

void PNL_Currency::OnWake() { Inst = this; }

void PNL_Currency::OnEnable() {
    BasicPanel::OnEnable();
    // The stars show only if none of these screens is enabled at this moment. A later screen
    // change is not noticed until the bar is enabled again.
    constexpr PanelID starless[] = {PanelID::SeasonSelect, PanelID::EOR, PanelID::Scratchie, PanelID::DrawIn,
                                    PanelID::DrawInSelect};
    starDisplay->SetActive(std::ranges::none_of(
        starless, [](PanelID screen) { return PanelManager::Instance->IsScreenEnabled(screen); }));
    hintDisplay->SetActive(false);  // hints are unlimited
}

void PNL_Currency::ReturnToMenus(PanelID from, PanelID to, bool showStars) {
    PanelManager& panels = *PanelManager::Instance;
    panels.EnableScreen(PanelID::Nav);
    panels.EnableScreen(PanelID::Currency);
    // This follows EnableScreen because OnEnable makes its own choice while the screen being left
    // is still up, and showStars must have the last word.
    Inst->starDisplay->SetActive(showStars);
    panels.SwitchToScreen(from, to);
}

void PNL_Currency::BtnAddCurrency() { Tandrel::Game::AddCoins(1000); }
