/*
 * Decides where the player goes after a level and what the back button does. SegmentTransition
 * calls one of the two progression methods when a round's results are left; they advance the
 * trackers and answer true if a level should be loaded. On false the level has already been
 * removed and a menu opened. OnFrame hands a back press to the first branch that matches.
 */
#include "Engine/Core/Input.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Game/DailyChallenges.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"
#include "Screens/EndOfRound/PNL_EOR.h"
#include "Screens/EndOfRound/PNL_Jackpot.h"
#include "Screens/Hub/PNL_GameSelect.h"
#include "Screens/Hub/PNL_Nav.h"
#include "Screens/InLevel/PNL_Currency.h"
#include "Screens/InLevel/PNL_HUD.h"
#include "SideGames/Calendar/UI_AdventCalendar.h"

namespace Tandrel {
namespace {

void LeaveLevelFor(PanelID screen, bool showStars) {
    // Removing the level also stops play and its sounds, so neither carries on behind the menu.
    Game::Inst->RemoveCurrentLevel();
    PNL_Currency::ReturnToMenus(PanelID::HUD, screen, showStars);
}

}  // namespace

bool Game::NextLevelProgression() {
    int level = currentLevelIndex, sketchbook = currentSketchbookIndex, season = CurrentSeasonIndex();
    const bool levelFollows = IncrementLevelTrackers(level, sketchbook, season);
    // Stored even when no level follows, so that the check below looks at the sketchbook just
    // moved to.
    currentLevelIndex = level;
    SetCurrentSeasonIndex(season);
    SetCurrentSketchbookIndex(sketchbook);

    const bool open = CurrentSketchbook()->Unlocked;
    if (open) PNL_GameSelect::SetQuickPlay();
    // Both are needed, because the next level may lie in a sketchbook that is still locked.
    if (levelFollows && open) return true;
    LeaveLevelFor(PanelID::GameSelect, /*showStars=*/true);
    return false;
}

bool Game::NextChallengeProgression() {
    // The last index is itself playable: if it is 6, level 5 moves on to 6, and 6 returns to the
    // challenge list.
    if (currentLevelIndex < DailyChallenges::Inst->LastShownLevelIndex()) {
        ++currentLevelIndex;
        return true;
    }
    LeaveLevelFor(PanelID::DailyChallenges, /*showStars=*/false);
    LeaveDailyChallenge();
    return false;
}

void Game::OnFrame() {
    if (!Input::BackPressed() || !PanelManager::Instance) return;
    const PanelManager& panels = *PanelManager::Instance;
    // The order sets the priority. A popup takes the press before the screens under it.
    // PencilSelect over EOR and Settings over GameSelect fail their branch, so the press falls
    // through to the later checks.
    if (panels.popupController->IsShowing()) {
        panels.popupController->PopupCancelled();
    } else if (panels.IsScreenShown(PanelID::AdventCalendar)) {
        UI_AdventCalendar::instance->ClosePanel();
    } else if (panels.IsScreenShown(PanelID::HUD)) {
        PNL_HUD::Inst->Restart();
    } else if (panels.IsScreenShown(PanelID::Jackpot)) {
        PNL_Jackpot::Inst->BtnClose();
    } else if (panels.IsScreenShown(PanelID::EOR) && !panels.IsScreenShown(PanelID::PencilSelect)) {
        PNL_EOR::Inst->BtnBack();
    } else if ((panels.IsScreenShown(PanelID::GameSelect) && !panels.IsScreenShown(PanelID::Settings)) ||
               panels.IsScreenShown(PanelID::MainMenu)) {
        // If a preview was closed, the press is used up; otherwise the player is asked about
        // quitting.
        if (!PNL_GameSelect::Inst->ClosePreview()) panels.popupController->PopupOrQueue(PopupIDs::Quit);
    } else if (panels.IsScreenShown(PanelID::Nav) && PNL_Nav::Inst->BackButtonActive()) {
        PNL_Nav::Inst->BtnBack();
    }
}

}  // namespace Tandrel
