#include "Engine/Core/Input.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Game/DailyChallenges.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"
#include "Screens/Hub/PNL_GameSelect.h"
#include "Screens/Hub/PNL_Nav.h"

namespace Tandrel {
namespace {

void LeaveLevelFor(PanelID screen) {
    Game::Inst->RemoveCurrentLevel();
    PanelManager& panels = *PanelManager::Instance;
    panels.EnableScreen(PanelID::Nav);
    panels.EnableScreen(PanelID::Currency);
    panels.SwitchToScreen(PanelID::HUD, screen);
}

}  // namespace

bool Game::NextLevelProgression() {
    int level = currentLevelIndex, sketchbook = currentSketchbookIndex, season = CurrentSeasonIndex();
    const bool levelFollows = IncrementLevelTrackers(level, sketchbook, season);
    currentLevelIndex = level;
    SetCurrentSeasonIndex(season);
    SetCurrentSketchbookIndex(sketchbook);

    const bool open = CurrentSketchbook()->Unlocked;
    if (open) PNL_GameSelect::SetQuickPlay();
    if (levelFollows && open) return true;
    LeaveLevelFor(PanelID::GameSelect);
    return false;
}

bool Game::NextChallengeProgression() {
    if (currentLevelIndex < DailyChallenges::Inst->LastShownLevelIndex()) {
        ++currentLevelIndex;
        return true;
    }
    LeaveLevelFor(PanelID::DailyChallenges);
    LeaveDailyChallenge();
    return false;
}

void Game::OnFrame() {
    if (!Input::BackPressed() || !PanelManager::Instance) return;
    const PanelManager& panels = *PanelManager::Instance;
    if (panels.popupController->IsShowing()) {
        panels.popupController->PopupCancelled();
    } else if ((panels.IsScreenShown(PanelID::GameSelect) && !panels.IsScreenShown(PanelID::Settings)) ||
               panels.IsScreenShown(PanelID::MainMenu)) {
        if (!PNL_GameSelect::Inst->ClosePreview()) panels.popupController->PopupOrQueue(PopupIDs::Quit);
    } else if (panels.IsScreenShown(PanelID::Nav) && PNL_Nav::Inst->BackButtonActive()) {
        PNL_Nav::Inst->BtnBack();
    }
}

}  // namespace Tandrel
