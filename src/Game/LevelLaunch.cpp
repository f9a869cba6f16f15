/*
 * Gives both ways of starting a level one shared sequence, into which each passes its own call on
 * Game.
 */
#include "Game/LevelLaunch.h"

#include "Engine/Audio/Audio.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Game/Game.h"

namespace Tandrel {

namespace {

void Launch(PanelID fromScreen, const Action& start) {
    PanelManager::Instance->SwitchToScreen(fromScreen, PanelID::HUD);
    start();
    Audio::Play("UI_LevelStart");
}

}  // namespace

void LaunchRound(PanelID fromScreen, int levelIndex, bool isDailyChallenge) {
    // Capturing by reference is enough, because Launch runs the callback before it returns.
    Launch(fromScreen, [&] { Game::Inst->StartRound(levelIndex, isDailyChallenge); });
}

void LaunchQuickPlay(PanelID fromScreen, int season, int sketchbook, int level) {
    Launch(fromScreen, [&] { Game::Inst->StartQuickPlay(season, sketchbook, level); });
}

}  // namespace Tandrel
