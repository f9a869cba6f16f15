/*
 * Runs the sketchbook carousel of the current season and stages the unlocks. The game holds the
 * current sketchbook index, and this panel reads and writes it there instead of keeping its own.
 * Unlocks play in two ways: ShowPendingUnlocks tours those due after a rebuild, and SetActiveBook
 * plays one when its card is selected. The scroll lock holds the player still meanwhile, and
 * autoScrollControl keeps the tour's own glides from being taken for choices.
 */
#include "Screens/LevelChoice/PNL_SketchbookSelect.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Scrolling/ScrollSnap.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Screens/LevelChoice/SketchbookAdvert.h"
#include "Screens/LevelChoice/UI_SketchbookButton.h"

using Tandrel::Game;

REGISTER_COMPONENT(PNL_SketchbookSelect);

namespace {

constexpr float admireUnlockTime = 2;  // seconds before the carousel moves on from an opened sketchbook

int BookCount() { return Game::Inst->CurrentSeason().SketchbookCount(); }

bool IsUnlocked(int book) { return Game::Inst->CurrentSketchbookDefinitions().at(book)->Unlocked; }

// An unlock is due while the sketchbook is open but not yet recorded as shown. PlayUnlock writes
// that record, which ends it.
bool UnlockIsDue(int book) {
    return IsUnlocked(book) && !Game::Inst->GetSketchbookUnlockShown(Game::CurrentSeasonIndex(), book);
}

}  // namespace

void PNL_SketchbookSelect::Describe(Schema<PNL_SketchbookSelect>& schema) {
    schema.Inherit<CarouselPanel>()
        .Field("sketchbookButtonPrefab", &PNL_SketchbookSelect::sketchbookButtonPrefab)
        .Field("unlockNowButton", &PNL_SketchbookSelect::unlockNowButton)
        .Field("nextBookDelay", &PNL_SketchbookSelect::nextBookDelay)
        .Field("unlockDelay", &PNL_SketchbookSelect::unlockDelay)
        .Operation("BtnNext", [](PNL_SketchbookSelect& screen) { screen.BtnNext(); })
        .Operation("BtnPrev", &PNL_SketchbookSelect::BtnPrev)
        .Operation("NextBook", &PNL_SketchbookSelect::NextBook)
        .Operation("BtnManuallyUnlock", &PNL_SketchbookSelect::BtnManuallyUnlock);
}

void PNL_SketchbookSelect::OnWake() {
    Inst = this;
    if (unlockNowButton) unlockNowButton->SetActive(false);
}

void PNL_SketchbookSelect::OnEnable() {
    CarouselPanel::OnEnable();
    ShowStarDisplay(true);
}

void PNL_SketchbookSelect::OnDisable() {
    CarouselPanel::OnDisable();
    // If the tour was cut short, a handle or flag left behind would block the next tour and make
    // SetActiveBook ignore the player's selections.
    showUnlocksOp = {};
    autoScrollControl = false;
}

void PNL_SketchbookSelect::OnLateFrame() {
    CarouselPanel::OnLateFrame();
    if (currentButtons.Count() == 0) return;
    // Only the card at rest in the middle offers the next sketchbook, and only once all its levels are won.
    const int current = Game::Inst->CurrentSketchbookIndex();
    const bool atRest =
        !ScrollLocked() && scroll->ClosestIndex() == current && !scroll->Moving() && !scroll->Snapping();
    for (int book = 0; book < currentButtons.Count(); ++book)
        currentButtons[book].ShowNextBook(atRest && book == current && book + 1 < BookCount() &&
                                          currentButtons[book].AllWon());
}

bool PNL_SketchbookSelect::HasUnlockAnimationsToShowForCurrentSeason() {
    for (int book = 0; book < BookCount(); ++book)
        if (UnlockIsDue(book)) return true;
    return false;
}

void PNL_SketchbookSelect::UpdateBooks() {
    // This also publishes the season's total for the currency bar.
    Game::Inst->UpdateStarSystem();

    const int count = BookCount();
    // The coming-soon card exists just in the last season of the game's list: 5 sketchbooks give 6
    // cards there and 5 elsewhere.
    const bool lastSeason = Game::CurrentSeasonIndex() + 1 == std::ssize(Game::Inst->seasonDefinitions);
    currentButtons.Show(lastSeason ? count + 1 : count, sketchbookButtonPrefab, *buttonHolder);
    for (int book = 0; book < count; ++book) currentButtons[book].SetFields(book);
    if (lastSeason) currentButtons[count].SetComingSoon();

    // The index may be left over from a longer season, whose further cards are only hidden.
    StartAt(std::min(Game::Inst->CurrentSketchbookIndex(), count - 1));
    if (HasUnlockAnimationsToShowForCurrentSeason())
        TobrelUtils::ExecuteAtEndOfFrame(*this, [this] { ShowSeasonSketchbookUnlocks(); });
}

// Ignores selections during the tour, and the coming-soon card. A card that needs a hold passes
// through here twice: the first call locks scrolling and glides to the same card, and the
// selection at the end of that snap finds the lock held and starts UnlockBookCr.
void PNL_SketchbookSelect::SetActiveBook(int index) {
    if (autoScrollControl || index >= BookCount()) return;
    Game::Inst->SetCurrentSketchbookIndex(index);

    const bool unlock = UnlockIsDue(index);
    // Nothing to stage: the sketchbook is open and its unlock was shown, or it is locked and the
    // hold for locked ones has been used. Releasing the lock here also ends the one that
    // StepAfterPause leaves on.
    if (!unlock && (IsUnlocked(index) || lockedPopupShown)) {
        SetScrollLocked(false);
    } else if (ScrollLocked()) {
        StartRoutine(UnlockBookCr(unlock));
    } else {
        // The end of this snap selects the card again, now with the lock held.
        SetScrollLocked(true);
        GlideTo(index);
    }
}

// For a locked sketchbook this just waits for unlockDelay and notes that the hold has taken place.
// Nothing resets that note, so later locked cards are passed without a stop.
Routine PNL_SketchbookSelect::UnlockBookCr(bool unlock) {
    SetScrollLocked(true);
    co_await Seconds(unlockDelay);
    if (unlock)
        co_await currentButtons[Game::Inst->CurrentSketchbookIndex()].PlayUnlock(0);
    else
        lockedPopupShown = true;
    SetScrollLocked(false);
}

// A call during a running tour gets the handle of that tour, so two never compete for the
// carousel.
RoutineHandle PNL_SketchbookSelect::ShowSeasonSketchbookUnlocks() {
    if (!showUnlocksOp) showUnlocksOp = StartRoutine(ShowPendingUnlocks());
    return showUnlocksOp;
}

Routine PNL_SketchbookSelect::ShowPendingUnlocks() {
    // Set before the first glide, since a card selected on the way would otherwise change the
    // current sketchbook and start its own unlock.
    autoScrollControl = true;
    SetScrollLocked(true);
    bool played = false;
    // With sketchbooks 1 and 3 due, it glides to 1, waits, plays the unlock and lingers for
    // admireUnlockTime, then does the same for 3. The game is saved once, after the last.
    for (int book = 0; book < BookCount(); ++book) {
        if (!UnlockIsDue(book)) continue;
        co_await GlideTo(book);
        co_await Seconds(unlockDelay);
        co_await currentButtons[book].PlayUnlock(admireUnlockTime);
        played = true;
    }
    SetScrollLocked(false);
    autoScrollControl = false;
    if (!played) co_return;
    Game::Data().Save();
    // Cards and arrows act relative to the current sketchbook, so that is the one to leave in the middle.
    Refresh();
}

int PNL_SketchbookSelect::StepCount() const { return BookCount(); }

// Clamping keeps steps off the coming-soon card: with 5 sketchbooks, a step on from 4 asks for 5
// and stays at 4.
void PNL_SketchbookSelect::StepTo(int index) {
    Game::Inst->SetCurrentSketchbookIndex(Clamp(index, 0, BookCount() - 1));
    Refresh();
}

void PNL_SketchbookSelect::BtnNext(bool force) {
    if (force || !ScrollLocked()) StepTo(Game::Inst->CurrentSketchbookIndex() + 1);
}

void PNL_SketchbookSelect::BtnPrev() {
    if (!ScrollLocked()) StepTo(StepBackFrom(Game::Inst->CurrentSketchbookIndex()));
}

// The lock stays on when this ends. The selection that follows the glide releases it in
// SetActiveBook or goes straight on to UnlockBookCr.
Routine PNL_SketchbookSelect::StepAfterPause() {
    SetScrollLocked(true);
    co_await Seconds(nextBookDelay);
    BtnNext(/*force=*/true);
}

void PNL_SketchbookSelect::Refresh() { GlideTo(Game::Inst->CurrentSketchbookIndex()); }

void PNL_SketchbookSelect::BtnManuallyUnlock() {
    // The callback looks up Inst instead of holding `this`, because the screen may be closed or
    // gone when the reward arrives.
    OfferSketchbookAdvert([] {
        if (Inst && Inst->IsActiveAndEnabled()) Inst->Refresh();
    });
}
