/*
 * Moves the game from level to level behind a screen fade. StartRound and the scheduled restarts
 * lead to SegmentTransition, which stops play and chooses between winning, retrying and advancing.
 * A win goes to the results screen without a fade. Otherwise OnFadeMidpoint loads or resets the
 * level, places the player and fills the lead while the screen is covered, and OnFadeFinish then
 * turns drawing on. StopPlay cancels a waiting restart, so that it cannot begin a transition after
 * play has ended.
 */
#include "Engine/Assets/Content.h"
#include "Engine/Audio/Audio.h"
#include "Engine/UI/Label.h"
#include "Foundation/UI/Binding/TextField.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/RecycleAndForget.h"
#include "Foundation/Utilities/Routines.h"
#include "Foundation/Utilities/SaturatingAdd.h"
#include "Foundation/Visuals/ViewportBars.h"
#include "Game/Definitions/LevelData.h"
#include "Game/GameState.h"
#include "LevelPlay/Camera/MainCam.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Level/LevelAudio.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/DeathCutscene.h"
#include "LevelPlay/Player/Player.h"
#include "Screens/EndOfRound/PNL_EOR.h"
#include "Screens/Hub/PNL_GameSelect.h"
#include "Screens/InLevel/PNL_HUD.h"
#include "Services/RemoteSync.h"
#include "Services/Reporting/AnalyticsManager.h"

namespace Tandrel {
namespace {

// Callers dereference the handle straight afterwards, so they count on Fail not returning.
template <class T>
void Require(const Handle<T>& part, std::string_view name, std::string_view moment) {
    if (!part) Fail("{} is null/missing at {}", name, moment);
}

void ReportLevel(const std::string& progress) {
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->OnLevel(progress);
}

void Silence(const LevelSegment& level) {
    LevelAudio::Hush();
    for (const std::string& cue :
         {level.audioAmbience, level.audioMusic, level.audioObstacleLoop, level.audioObstacleLoop2})
        Audio::Stop(cue);
}

/// Every few rounds a level offers its lucky ticket, unless the player already holds enough.
void OfferLuckyTicket(LevelSegment& level) {
    if (!level.scratchiePickup) return;
    // WinLevel raises the count and only an offer resets it. With a frequency of 3, a count of 2
    // offers nothing and 3 does. A player who holds enough tickets keeps the count, so the offer
    // comes with the first level loaded after some are spent.
    const bool offered = Game::EorProgress() >= RemoteSync::ScratchieLevelFrequency() &&
                         Game::LuckyTickets() < RemoteSync::LuckyTicketDrawEntry();
    level.EnableScratchie(offered);
    if (offered) Game::SetEorProgress(0);
}

}  // namespace

void Game::StartRound(int levelIndex, bool isDailyChallenge) {
    // The comparison needs the old index, so it comes before the assignment. Replaying the same
    // level keeps the mark of a collected ticket.
    if (levelIndex != currentLevelIndex) ConsumeLuckyTicketThisRound();
    // Stored only on entering a challenge from normal play, since LeaveDailyChallenge goes back to
    // it. From level 12 into challenge 3 and then challenge 4, it stays 12.
    if (isDailyChallenge && !IsInDailyChallenge()) gameState->prevNormalLevel = currentLevelIndex;
    currentLevelIndex = levelIndex;
    SetIsInDailyChallenge(isDailyChallenge);
    if (!isDailyChallenge) PNL_GameSelect::SetQuickPlay();

    // With the old level gone, the transition below counts as a first load: it reports neither a
    // win nor a failure, and the midpoint loads the level at currentLevelIndex.
    RemoveCurrentLevel();
    SegmentTransition(/*progress=*/true, /*skipTransition=*/false, /*eor=*/false);
    ResetInstanceCounters();
    PNL_HUD::Inst->SetHintNotification(false);
}

void Game::StartQuickPlay(int season, int sketchbook, int level) {
    SetCurrentSeasonIndex(season);
    SetCurrentSketchbookIndex(sketchbook);
    StartRound(level, /*isDailyChallenge=*/false);
}

void Game::StopPlay() {
    pendingRestart.Stop();
    SetLevelStarted(false);
    // The flag is cleared directly because SetPausedForHint(false) would also set physics, the
    // player and its walk going again. Only the effects are resumed here.
    const bool wasPaused = std::exchange(gameState->paused, false);
    if (CurrentLevelSegment) {
        CurrentLevelSegment->StopAllRoutines();
        if (wasPaused) CurrentLevelSegment->SetAllPfxPaused(false);
    }
    if (ViewportBars::Inst) ViewportBars::Inst->Owner().SetActive(true);
    RecycleAndForget(CurrentDeathScene);
}

void Game::RemoveCurrentLevel() {
    StopPlay();
    if (PNL_HUD::EraserFtueActive()) PNL_HUD::Inst->ClearEraserFtue();
    // A fade that has not reached its midpoint would load a level behind the menus.
    if (Fader::Inst) Fader::Inst->Darken(false);
    if (DrawingManager::Inst) DrawingManager::Inst->DestroyLines();
    Player::ClearAllBlood();
    // Once play has begun the character is not under the level, and would fall on behind the menus.
    RecycleAndForget(PlayerInstance);
    // Emptying the handle first means that nothing can reach the level through CurrentLevelSegment
    // while it is torn down, and that a second call finds nothing to remove.
    if (const Handle<LevelSegment> level = std::exchange(CurrentLevelSegment, nullptr)) {
        Silence(*level);
        level->Owner().Destroy();
    }
}

void Game::SegmentTransition(bool progress, bool skipTransition, bool eor) {
    StopPlay();
    DrawingManager::Inst->FinishDrawing(/*checkForGameStart=*/false, /*hidePencilImmediately=*/false,
                                        /*updateLine=*/true);
    DrawingManager::Inst->SetEnabled(false);
    if (!PanelManager::Instance->IsScreenShown(PanelID::HUD))
        PanelManager::Instance->EnableScreenInstant(PanelID::HUD);
    PNL_HUD::Inst->BtnSetLocked(false);

    const Handle<LevelSegment> level = CurrentLevelSegment;
    // A win starts no fade and leaves the level in place. Another call with eor set is needed to
    // move on from it.
    if (progress && !eor && level) return WinLevel();

    // What remains is a retry after a death or restart (neither flag), a replay or advance from
    // the results (eor), or a first load with no level to silence.
    if (!progress && !eor) {
        ReportLevel("Fail");
        Audio::StopCategory("Looped_SFX");
    } else if (level) {
        ResetInstanceCounters();
        Silence(*level);
    } else {
        PNL_HUD::Inst->countdownText->SetText("");
    }
    // Physics stays off during the fade; StartLevel turns it on again.
    if (level) level->SetPhysicsEnabled(false);

    // The progression methods move the trackers as well as answer. When they answer false they
    // have already removed the level and opened a menu, so both fade callbacks find no level and
    // return early.
    if (progress && eor)
        progress = IsInDailyChallenge() ? NextChallengeProgression() : NextLevelProgression();
    Fader::Inst->StopAllRoutines();
    // The lambda copies the flags, so progress must have its final value by now.
    Fader::Inst->StartFade(
        levelTransitionTime, [=] { Inst->OnFadeMidpoint(progress, skipTransition, eor); },
        [] { Inst->OnFadeFinish(); });
}

void Game::WinLevel() {
    // This count is what OfferLuckyTicket compares when a later level loads.
    SetEorProgress(SaturatingAdd(EorProgress(), 1));
    PanelManager::Instance->SwitchToScreen(PanelID::HUD, PanelID::EOR);
    const int stars = CurrentLevelSegment->CurrentStarsAwarded();
    // CurrentStars() is the result to beat, so coins are paid only for stars gained beyond it.
    PNL_EOR::Inst->PrepareEor(stars, CoinsForRound(stars, CurrentStars()), /*reset=*/true);
    ReportLevel("Success");
    if (IsInDailyChallenge())
        SetPreviousChallengeLevelIndex(OverallLevelIndex());
    else
        SetPreviousOverallLevelIndex(OverallLevelIndex());
    ResetInstanceCounters();
}

void Game::LoadLevel() {
    const LevelData* entry = CurrentLevelData();
    if (!entry) Fail("Unable to load the next level section, level data is null");
    // This replaces the handle while the previous segment still exists; OnFadeMidpoint keeps that
    // one and destroys it.
    CurrentLevelSegment = Template<LevelSegment>::Load(entry->path).Instantiate();
    OfferLuckyTicket(*CurrentLevelSegment);
    TextSubstitutionField::UpdateUiElement(
        TextSubstitutionField::DataField::LevelHintCost,
        std::to_string(RemoteSync::GetHintCost(CurrentLevelSegment->HintLevel())));
}

void Game::OnFadeMidpoint(bool progress, bool skipTransition, bool eor) {
    // Taken before LoadLevel overwrites CurrentLevelSegment, or the old level could no longer be
    // destroyed at the end.
    const Handle<LevelSegment> lastLevel = CurrentLevelSegment;
    if (progress) {
        LoadLevel();
    } else if (lastLevel) {
        lastLevel->Owner().SetActive(true);
        lastLevel->ResetRigidbodies();
    } else {
        return;
    }

    constexpr std::string_view moment = "Fader Midpoint";
    Require(PNL_HUD::Inst, "PNL_HUD.Inst", moment);
    Require(MainCam::Inst, "MainCam.Inst", moment);
    Require(MainCam::Inst->cam, "MainCam.Inst.cam", moment);
    Require(DrawingManager::Inst, "DrawingManager.Inst", moment);
    Require(ViewportBars::Inst, "ViewportBars.Inst", moment);

    LevelSegment& level = *CurrentLevelSegment;
    PNL_HUD::Inst->InitForLevel();
    SpawnPlayer();
    if (eor || progress) Player::ClearAllBlood();
    LevelAudio::Restore();
    // Init() returns the level's full lead. It has to be stored before SetLeadLeft, which divides
    // by MaxLead() for the display.
    gameState->maxLead = level.Init();
    SetLeadLeft(MaxLead());
    MainCam::Inst->cam->backgroundColor = level.BgColor();
    ViewportBars::Inst->UpdateBarColors(level.environment);
    // With skipTransition, as DelayedRestart asks for, the drawn lines are kept for the next
    // attempt.
    if (!skipTransition) DrawingManager::Inst->DestroyLines();
    if (progress && lastLevel) {
        // The old level goes last, so that assets the new one shares with it are still in use when
        // the unused ones are unloaded.
        lastLevel->Owner().Destroy();
        Content::UnloadUnused();
    }
}

void Game::OnFadeFinish() {
    if (!CurrentLevelSegment || DrawingManager::InPreviewMode()) return;
    constexpr std::string_view moment = "Fader Finish";
    Require(PNL_HUD::Inst, "PNL_HUD.Inst", moment);
    Require(PNL_HUD::Inst->countdownText, "PNL_HUD.Inst.countdownText", moment);
    Require(DrawingManager::Inst, "DrawingManager.Inst", moment);

    PNL_HUD::Inst->countdownText->SetEnabled(false);
    CurrentLevelSegment->FlashUndrawable();
    ReportLevel("Start");
    // SegmentTransition turned drawing off; it comes back only now, so no line can be drawn while
    // levels are being exchanged.
    DrawingManager::Inst->SetEnabled(true);
    if (ShouldShowHint()) CurrentLevelSegment->SetHintsEnabled(true);
}

void Game::RestartAfterDeath(float delay) { ScheduleRestart(delay, /*skipTransition=*/false); }

void Game::DelayedRestart(float delay) {
    ScheduleRestart(deathSceneRestartDelay + delay, /*skipTransition=*/true);
}

void Game::ScheduleRestart(float delay, bool skipTransition) {
    // One restart at most is waiting. A new request replaces it and counts its own delay from the
    // start: 3 seconds asked for 1 second after an earlier request runs at second 4.
    pendingRestart.Stop();
    pendingRestart = StartRoutine(VaskUtils::Delay(delay, [this, skipTransition] {
        SegmentTransition(/*progress=*/false, skipTransition, /*eor=*/false);
    }));
}

}  // namespace Tandrel
