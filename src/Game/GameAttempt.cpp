#include "Engine/Audio/Audio.h"
#include "Game/GameState.h"

namespace Tandrel {

bool Game::LevelStarted() { return gameState->levelStarted; }
void Game::SetLevelStarted(bool started) { gameState->levelStarted = started; }
bool Game::Paused() { return gameState->paused; }
int Game::LastUnpauseFrame() { return gameState->lastUnpauseFrame; }
bool Game::IsInDailyChallenge() { return gameState->isInDailyChallenge; }
void Game::SetIsInDailyChallenge(bool inChallenge) { gameState->isInDailyChallenge = inChallenge; }
int Game::PrevNormalLevel() { return gameState->prevNormalLevel; }

void Game::LeaveDailyChallenge() {
    if (std::exchange(gameState->isInDailyChallenge, false)) currentLevelIndex = PrevNormalLevel();
}

float Game::MaxLead() { return gameState->maxLead; }
float Game::LeadLeft() { return gameState->leadLeft; }
float Game::LeadUsed() { return MaxLead() - LeadLeft(); }

void Game::SetLeadLeft(float lead) { gameState->leadLeft = lead; }

void Game::ResetLead(float leadUsed, bool fullReset) {
    SetLeadLeft(fullReset ? MaxLead() : LeadLeft() + leadUsed);
}

int Game::LevelDeaths() { return gameState->levelDeaths; }
void Game::SetLevelDeaths(int deaths) { gameState->levelDeaths = deaths; }

void Game::ResetAudio() { Audio::Stop("Obstacle_Bee_Moving_Lp"); }

}  // namespace Tandrel
