/*
 * Runs one attempt at a level: places the player, starts physics and timers, tracks the lead that
 * is left and freezes play while a hint is shown. SpawnPlayer puts the player under the level
 * segment, and StartLevel later detaches it and turns its physics on. The flags and counters live
 * in gameState, which the level flow also reads and writes. Changes to the lead go through
 * SetLeadLeft, so that the HUD stays in step.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Engine/UI/Label.h"
#include "Foundation/Utilities/Pooling.h"
#include "Game/GameState.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/CharacterArt.h"
#include "LevelPlay/Player/Player.h"
#include "Platform/Log.h"
#include "Screens/InLevel/PNL_HUD.h"

namespace Tandrel {

bool Game::LevelStarted() { return gameState->levelStarted; }
void Game::SetLevelStarted(bool started) { gameState->levelStarted = started; }
bool Game::Paused() { return gameState->paused; }
int Game::LastUnpauseFrame() { return gameState->lastUnpauseFrame; }
bool Game::IsInDailyChallenge() { return gameState->isInDailyChallenge; }
void Game::SetIsInDailyChallenge(bool inChallenge) { gameState->isInDailyChallenge = inChallenge; }
int Game::PrevNormalLevel() { return gameState->prevNormalLevel; }

void Game::LeaveDailyChallenge() {
    // The exchange clears the flag and tells whether it was set, so a second call leaves
    // currentLevelIndex alone.
    if (std::exchange(gameState->isInDailyChallenge, false)) currentLevelIndex = PrevNormalLevel();
}

float Game::MaxLead() { return gameState->maxLead; }
float Game::LeadLeft() { return gameState->leadLeft; }
float Game::LeadUsed() { return MaxLead() - LeadLeft(); }

void Game::SetLeadLeft(float lead) {
    gameState->leadLeft = lead;
    // The display takes a fraction: 30 left of 120 shows 0.25. A maximum of 0 shows 0 instead of
    // dividing by it.
    if (PNL_HUD::Inst) PNL_HUD::Inst->UpdateLeadDisplay(MaxLead() > 0 ? lead / MaxLead() : 0);
}

void Game::ResetLead(float leadUsed, bool fullReset) {
    // A partial reset gives lead back: 40 left plus 25 makes 65. The sum is not capped at
    // MaxLead(), so the caller must not return more than was used.
    SetLeadLeft(fullReset ? MaxLead() : LeadLeft() + leadUsed);
    if (PNL_HUD::Inst) PNL_HUD::Inst->ResetLeadDisplay();
}

int Game::LevelDeaths() { return gameState->levelDeaths; }
void Game::SetLevelDeaths(int deaths) { gameState->levelDeaths = deaths; }

bool Game::ShouldShowHint() {
    const Handle<LevelSegment>& level = CurrentLevelSegment;
    // HintUsed() is enough by itself, whatever the death count. Otherwise the threshold is
    // inclusive: with numDeathsForHint at 3, the third death brings the hint.
    return level &&
           (level->HintUsed() || (level->showTutorialHint && LevelDeaths() >= level->numDeathsForHint));
}

bool Game::ShouldPromptHint() {
    const Handle<LevelSegment>& level = CurrentLevelSegment;
    return level && level->additionalHintPrompt && LevelDeaths() >= level->numDeathsForAdditionalHintPrompt;
}

void Game::StartLevel() {
    if (!PNL_HUD::Inst) Fail("PNL_HUD.Inst is null/missing for Start Level");
    if (!CurrentLevelSegment) Fail("CurrentLevelSegment is null/missing for Start Level");
    // SpawnPlayer dereferences CurrentLevelSegment, so the check on the segment has to come before
    // this one.
    if (!PlayerInstance) {
        Log::Error(
            "Unknown issue occurred that caused the player instance to be missing for the start of a level. "
            "Instantiating now");
        SpawnPlayer();
    }
    PNL_HUD::Inst->SetHintNotification(false);
    PNL_HUD::Inst->SetHintButtonEnabled(false);
    PNL_HUD::Inst->countdownText->SetEnabled(false);

    SetLevelStarted(true);
    LevelSegment& level = *CurrentLevelSegment;
    level.SetPhysicsEnabled(true);
    level.StartTimers();

    Player& player = *PlayerInstance;
    player.Owner().SetParent({});
    player.rb->SetSimulated(true);
    player.rb->freezeRotation = true;
    if (!level.noDeathCountdown) player.StartBlockedCheck();
    // In a static level physics and timers run, but the player neither walks nor plays the
    // starting sound.
    if (level.staticLevel) return;
    player.CurrentArt()->Anim()->Play("Walk");
    Audio::Play("Player_Move_Start");
}

void Game::SpawnPlayer() {
    LevelSegment& level = *CurrentLevelSegment;
    const Vec3 position = level.Owner().Position() + level.playerSpawnPos;
    // A restart moves the existing player back under the level; only a missing one is taken from
    // the pool. Restart follows in both cases.
    if (PlayerInstance) {
        PlayerInstance->Owner().SetParent(level.Owner());
        PlayerInstance->Owner().SetPosition(position);
    } else {
        PlayerInstance = Pooling::Spawn(playerPrefab, level.Owner(), position, Quat());
    }
    PlayerInstance->Restart(level);
}

void Game::SetPausedForHint(bool pause) {
    // Freezing twice would store standstill for the lines, and thawing twice give them stale velocities.
    if (!CurrentLevelSegment || pause == Paused()) return;
    LevelSegment& level = *CurrentLevelSegment;
    gameState->paused = pause;
    if (!pause) gameState->lastUnpauseFrame = Time::Frame();
    // Equal values mean that physics is in the wrong state: on while pausing, or off while
    // resuming.
    if (level.PhysicsEnabled() == pause) level.SetPhysicsEnabled(!pause);
    level.SetAllPfxPaused(pause);
    DrawingManager::Inst->SetAllLinesPhysicsEnabled(!pause);

    if (!PlayerInstance) return;
    PlayerInstance->rb->SetSimulated(!pause);
    // The player's velocity is dropped, not stored, so it resumes from rest.
    if (pause) PlayerInstance->rb->SetVelocity({});
    // The condition is pause or staticLevel, so in a static level the player stays idle after the
    // pause too, as StartLevel leaves it.
    PlayerInstance->CurrentArt()->Anim()->Play(pause || level.staticLevel ? "Idle" : "Walk");
}

void Game::ResetAudio() { Audio::Stop("Obstacle_Bee_Moving_Lp"); }

}  // namespace Tandrel
