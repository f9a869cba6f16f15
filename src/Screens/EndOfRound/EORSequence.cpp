/*
 * Walks the end-of-round screen through its reward phases and drives the button that moves the
 * player on. ShowPhase skips to the first phase that is due, lets Enter update its data and pick
 * its button, and then starts the phase object. That object's completion comes back to
 * EORPhaseCompletedCallback, which pays, reveals the button and may schedule a press through
 * MoveOnAfter. Presses by the player and by the timer meet in BtnNextLevel, which refuses them
 * until currentPhaseCompleted is set, and which closes the round once Finished is reached.
 */
#include <algorithm>

#include "Foundation/UI/Overlays/AnimatedReveal.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "Game/SaveData/ProfileRecords.h"
#include "Screens/EndOfRound/EORLuckyPen.h"
#include "Services/RemoteSync.h"

using Tandrel::Game;

namespace {

// Relies on the phases being numbered consecutively from None = -1: LevelRewards (3) gives
// Finished (4). There is no upper bound here; the loop in ShowPhase ends because IsDue accepts
// Finished.
PNL_EOR::EorPhase After(PNL_EOR::EorPhase phase) {
    return static_cast<PNL_EOR::EorPhase>(static_cast<int>(phase) + 1);
}

}  // namespace

Handle<EORPhase> PNL_EOR::PhaseObject(EorPhase phase) const {
    switch (phase) {
        case EorPhase::LuckyTickets: return luckyTicketsPhase;
        case EorPhase::StarsEarned: return starsEarnedPhase;
        case EorPhase::LuckyPen: return luckyPenPhase;
        case EorPhase::LevelRewards: return levelRewardsPhase;
        default: return nullptr;
    }
}

bool PNL_EOR::IsDue(EorPhase phase) const {
    // An empty slot is passed over, since nothing would ever complete it.
    if (!PhaseObject(phase)) return phase == EorPhase::Finished;
    switch (phase) {
        case EorPhase::LuckyTickets: return Game::LuckyTickets() >= RemoteSync::LuckyTicketDrawEntry();
        case EorPhase::LuckyPen:
            // A pen is due only for a better result than the one already rewarded: with an awarded
            // level of 2, three stars qualify and two do not.
            return CurrentLevelData().luckyPenAwardedLevel < roundEarnedStars && EORLuckyPen::NextLuckyPen();
        case EorPhase::LevelRewards: return !CurrentLevelData().hasLuckyDipped;
        default: return true;
    }
}

void PNL_EOR::ShowPhase(EorPhase phase) {
    // The member is emptied before PhaseComplete runs, so a completion raised from inside that
    // call finds no current phase and is ignored by the callback.
    if (const Handle<EORPhase> last = std::exchange(currentPhaseObj, nullptr)) last->PhaseComplete();
    hasHurried = currentPhaseCompleted = false;

    while (!IsDue(phase)) phase = After(phase);
    // Enter comes after the IsDue loop because it changes what IsDue reads: it sets
    // hasLuckyDipped, which would make LevelRewards look already done.
    SetVisualProgressStateOnDisable(Enter(phase));
    // Runs backwards so that an erase does not shift the entries still to be visited. An object
    // whose HideAfterPhase is StarsEarned stays up during StarsEarned and goes when LuckyPen or a
    // later phase is shown.
    for (int i = std::ssize(phasesToHide) - 1; i >= 0; --i) {
        if (phasesToHide[i]->HideAfterPhase() >= phase) continue;
        phasesToHide[i]->Hide();
        phasesToHide.erase(phasesToHide.begin() + i);
    }

    currentPhase = phase;
    currentPhaseObj = PhaseObject(phase);
    if (const Handle<EORPhase> object = currentPhaseObj) {
        phasesToHide.push_back(object);
        object->Owner().SetActive(true);
        // Reset has to precede Show, which may start a routine at once on the counters that Reset
        // clears.
        object->Reset();
        object->Show();
    }
    // Spent in the save that also holds the boxes that they have just dealt, and the card that they pay for.
    if (phase == EorPhase::LuckyTickets) {
        // A card is owed only if something is bound to open it on the way out; the tickets are
        // spent in either case.
        if (!afterLuckyRound.Bindings().empty()) Game::OweScratchCard();
        Game::SetLuckyTickets(0);
    }
}

PNL_EOR::ProgressionVisuals PNL_EOR::Enter(EorPhase phase) {
    Tandrel::SaveLevelData& level = CurrentLevelData();
    switch (phase) {
        case EorPhase::LuckyTickets: return ProgressionVisuals::NoThanks;
        case EorPhase::StarsEarned:
            SetTitleBarVisible(true);
            // With three stars and a pen due, the screen goes straight on to the pen without
            // waiting for a press.
            starsEarnedPhase->SetAutoContinueOnComplete(roundEarnedStars == 3 && IsDue(EorPhase::LuckyPen));
            return level.luckyPenAwardedLevel < roundEarnedStars ? ProgressionVisuals::Next
                                                                 : ProgressionVisuals::EndFlowPopup;
        case EorPhase::LuckyPen:
            // Level rewards still lie ahead while hasLuckyDipped is false, so the pen phase then
            // moves on by itself.
            luckyPenPhase->SetAutoContinueOnComplete(!level.hasLuckyDipped);
            return ProgressionVisuals::Next;
        case EorPhase::LevelRewards:
            // Set on entry rather than on completion, so leaving halfway does not make the rewards
            // due again on a replay.
            level.hasLuckyDipped = true;
            return levelRewardsPhase->CheckIfPopupWillShow() ? ProgressionVisuals::ClosePopup
                                                             : ProgressionVisuals::EndFlowPopup;
        default: return ProgressionVisuals::EndFlowPopup;
    }
}

void PNL_EOR::EORPhaseCompletedCallback() {
    // A phase runs on while the screen fades out.
    if (!active || !currentPhaseObj) return;
    if (currentPhase == EorPhase::LuckyTickets)
        SetVisualProgressStateOnDisable(ProgressionVisuals::TapToContinue);
    if (currentPhase == EorPhase::StarsEarned) PayWinnings();
    if (currentPhase == EorPhase::LuckyPen) SetVisualProgressStateOnDisable(ProgressionVisuals::EndFlowPopup);
    SetProgressionVisible(true);
    // Has to be set before MoveOnAfter makes its press, since BtnNextLevel drops a press on an
    // uncompleted phase.
    currentPhaseCompleted = true;

    const auto setting =
        std::ranges::find(autoProgressionSettings, currentPhase, &AutoProgressSetting::phase);
    // The phase's own wish comes before the configured delay: if both apply, the wait is 0 and not
    // moveOnAfterSeconds.
    if (currentPhaseObj->AutoContinueOnComplete())
        StartRoutine(MoveOnAfter(0));
    else if (setting != autoProgressionSettings.end())
        StartRoutine(MoveOnAfter(setting->moveOnAfterSeconds));
}

Routine PNL_EOR::MoveOnAfter(float seconds) {
    // Remembered across the waits. If the player presses first, currentPhase has changed by the
    // time the routine resumes, and its press is dropped instead of skipping a phase.
    const EorPhase phase = currentPhase;
    if (seconds > 0) co_await Seconds(seconds);
    // The next phase would play unseen, and the next level would start beneath the other screen.
    while (Covered()) co_await OneFrame();
    if (currentPhase == phase) BtnNextLevel();
}

void PNL_EOR::BtnNextLevel() {
    if (!active || (currentPhaseObj && currentPhaseObj->DoesNeedNextButton()) || !currentPhaseCompleted)
        return;
    ShowPhase(After(currentPhase));
    if (active && currentPhase == EorPhase::Finished) CloseOutEOR_CR();
}

void PNL_EOR::HurrayCurrentPhase() {
    // The flag is used up only when there is a phase to hurry, and ShowPhase clears it for the
    // next one.
    if (currentPhaseObj && !std::exchange(hasHurried, true)) currentPhaseObj->HurryPhase();
}

void PNL_EOR::BtnHideCurrentPopup() {
    if (!currentPhaseObj) return;
    currentPhaseCompleted = true;
    currentPhaseObj->TryHidePopup();
    SetVisualProgressStateOnDisable(ProgressionVisuals::EndFlowPopup);
    // Hiding the container lets the button change requested above take place, since that waits
    // until the container is inactive. YieldHidePopup brings it back.
    progressionContainer->SetIsVisible(false);
    StartRoutine(YieldHidePopup());
}

Routine PNL_EOR::YieldHidePopup() {
    while (progressionContainer->Owner().IsActive()) co_await OneFrame();
    progressionContainer->Owner().SetActive(false);
    // Leaves the container inactive for a frame, so that the waiting button change can notice it
    // before the container is shown again.
    co_await OneFrame();
    progressionContainer->SetIsVisible(true);
}

void PNL_EOR::SetVisualProgressStateOnDisable(ProgressionVisuals state) {
    const auto outOfSight = [this] { return !progressionContainer->Owner().IsActive(); };
    // The state is captured by value, so the routine applies the one asked for at the call. A
    // state of None switches off each button that is set.
    StartRoutine(VaskUtils::WaitForCondition(outOfSight, [this, state] {
        const std::pair<Handle<Object>, ProgressionVisuals> buttons[] = {
            {nextButton, ProgressionVisuals::Next},
            {tapToContinueButton, ProgressionVisuals::TapToContinue},
            {noThanksButton, ProgressionVisuals::NoThanks},
            {closeCurrentPopupButton, ProgressionVisuals::ClosePopup},
            {endFlowPopup, ProgressionVisuals::EndFlowPopup}};
        for (const auto& [button, shownFor] : buttons)
            if (button) button->SetActive(shownFor == state);
    }));
}

bool PNL_EOR::ProgressionVisible() {
    return Inst && Inst->progressionContainer && Inst->progressionContainer->IsVisible();
}

void PNL_EOR::SetProgressionVisible(bool visible) {
    if (!Inst || !Inst->progressionContainer) return;
    // Cancels a reveal that is still waiting. Otherwise a show with a delay of 2 seconds, followed
    // by a hide after 1, would bring the button back at 2.
    Inst->progressionRevealOp.Stop();
    if (!visible)
        Inst->progressionContainer->SetIsVisible(false);
    else if (Inst->Owner().IsActive())
        Inst->progressionRevealOp = TobrelUtils::WaitToExecute(
            *Inst, Inst->progressionRevealDelay, [] { Inst->progressionContainer->SetIsVisible(true); });
}
