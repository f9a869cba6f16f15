#pragma once

#include "Screens/Carousel/CardList.h"
#include "Screens/Carousel/CarouselPanel.h"

class UI_SketchbookButton;

/// The current season's sketchbooks as a carousel. The one in the middle is the game's current sketchbook.
/// Each plays its unlock once, the first time it is seen open, and scrolling is locked meanwhile.
class PNL_SketchbookSelect : public CarouselPanel {
public:
    static void Describe(Schema<PNL_SketchbookSelect>& schema);
    static inline Handle<PNL_SketchbookSelect> Inst;

    static bool HasUnlockAnimationsToShowForCurrentSeason();

    void UpdateBooks();
    /// Makes that sketchbook the current one, and plays its unlock if that is due. The first locked one of a
    /// run holds the carousel for a moment.
    void SetActiveBook(int index);
    /// `force` steps even while scrolling is locked. The coming-soon card is never stepped to.
    void BtnNext(bool force = false);
    void BtnPrev();
    /// Steps on by itself after a short pause.
    void NextBook(bool /*unlockShown*/) { StartRoutine(StepAfterPause()); }
    /// Glides to the current sketchbook.
    void Refresh();
    /// Offers a rewarded advert that unlocks the current sketchbook.
    void BtnManuallyUnlock();
    /// Plays each unlock that is due in turn, unless that is already under way.
    RoutineHandle ShowSeasonSketchbookUnlocks();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Rebuild() override { UpdateBooks(); }
    void OnCardSelected(int index) override { SetActiveBook(index); }
    int StepCount() const override;

    void StepTo(int index);
    Routine StepAfterPause();
    Routine UnlockBookCr(bool unlock);
    Routine ShowPendingUnlocks();

    Template<UI_SketchbookButton> sketchbookButtonPrefab;
    Handle<Object> unlockNowButton;  // optional, and kept hidden: the locked popup makes the offer
    float nextBookDelay = 0.5f, unlockDelay = 0.5f;

    CardList<UI_SketchbookButton> currentButtons;
    RoutineHandle showUnlocksOp;
    bool autoScrollControl = false;  // the pending unlocks drive the carousel
    bool lockedPopupShown = false;
};
