/*
 * Drives a carousel screen from opening to closing. Enabling it waits for the game and then calls
 * the derived screen's `Rebuild`, whose closing `StartAt` hands the scroll a callback that leads
 * to `OnCardSelected`. On each late frame the arrows follow the card closest to the middle. The
 * lock is kept by the scroll itself.
 */
#include "Screens/Carousel/CarouselPanel.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/Panel.h"
#include "Foundation/UI/Scrolling/ScrollSnap.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "Screens/InLevel/PNL_Currency.h"

void CarouselPanel::Describe(Schema<CarouselPanel>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("scroll", &CarouselPanel::scroll)
        .Field("buttonHolder", &CarouselPanel::buttonHolder)
        .Field("prevArrow", &CarouselPanel::prevArrow)
        .Field("nextArrow", &CarouselPanel::nextArrow);
}

void CarouselPanel::OnEnable() {
    BasicPanel::OnEnable();
    TobrelUtils::WaitToExecute(
        *this, [] { return bool(Tandrel::Game::Inst); }, [this] { Rebuild(); });
}

void CarouselPanel::OnLateFrame() {
    if (prevArrow) prevArrow->SetActive(scroll->ClosestIndex() > 0);
    // With a `StepCount` of 5, the arrow hides from index 4 on, so coming-soon cards beyond it
    // hide it too.
    if (nextArrow) nextArrow->SetActive(scroll->ClosestIndex() + 1 < StepCount());
}

void CarouselPanel::OnDisable() {
    BasicPanel::OnDisable();
    // The routine that would have released it has just ended with the screen.
    if (scroll) SetScrollLocked(false);
}

bool CarouselPanel::ScrollLocked() const { return scroll->IsLocked(); }

void CarouselPanel::SetScrollLocked(bool locked) { scroll->SetLocked(locked); }

void CarouselPanel::StartAt(int index) {
    scroll->Refresh(index, [this](int selected) {
        // The cards glide on while the screen hides, but the next screen has read the choice already.
        if (Get<Panel>()->IsShown()) OnCardSelected(selected);
    });
}

RoutineHandle CarouselPanel::GlideTo(int index) { return scroll->SnapToIndex(index, /*immediate=*/false); }

int CarouselPanel::StepBackFrom(int selected) const {
    // With 5 steps and the closest card at 5 or beyond, the result is 4 whatever `selected` is;
    // otherwise a selected 3 gives 2. From card 0 it is -1, which `GlideTo` clamps.
    return (scroll->ClosestIndex() >= StepCount() ? StepCount() : selected) - 1;
}

void CarouselPanel::ShowStarDisplay(bool show) {
    TobrelUtils::WaitToExecute(
        *this, [] { return bool(PNL_Currency::Inst); },
        [show] { PNL_Currency::Inst->starDisplay->SetActive(show); });
}
