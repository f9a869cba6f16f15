/*
 * Turns a scroll view into a carousel that settles on one item and reports the selected index
 * through callbacks. `Refresh` supplies the callbacks and items and must come before drags have an
 * effect. A drag first waits in `Settle` until the strip is slow, while a wheel notch snaps
 * directly; a snap that runs to its end finishes in `FinishSnap`. In between, `OnFrame` reports
 * each change of the nearest item while `moving` is set. `motion` holds the current routine, which
 * is stopped before another takes over.
 */
#include "Foundation/UI/Scrolling/ScrollSnap.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/ScrollView.h"
#include "Foundation/Utilities/Routines.h"

REGISTER_COMPONENT(ScrollSnap);

void ScrollSnap::Describe(Schema<ScrollSnap>& schema) {
    schema.Field("buttonScroll", &ScrollSnap::buttonScroll)
        .Field("buttonHolder", &ScrollSnap::buttonHolder)
        .Field("snapTime", &ScrollSnap::snapTime)
        .Field("sliderStopSpeed", &ScrollSnap::sliderStopSpeed)
        .Field("snapCurve", &ScrollSnap::snapCurve);
}

void ScrollSnap::OnWake() {
    buttonScroll->dragBegan.Connect(*this, [this] { BeginDrag(); });
    buttonScroll->dragEnded.Connect(*this, [this] { EndDrag(); });
    buttonScroll->wheelTurned.Connect(*this, [this](float notches) { TurnWheel(notches); });
}

bool ScrollSnap::IsLocked() const { return !buttonScroll->Enabled(); }

void ScrollSnap::SetLocked(bool locked) { buttonScroll->SetEnabled(!locked); }

int ScrollSnap::Axis() const { return buttonScroll->horizontal ? 0 : 1; }

void ScrollSnap::Refresh(int startAtIndex, IndexAction select, IndexAction deselect) {
    onSelect = std::move(select);
    onDeselect = std::move(deselect);
    currentContents.clear();
    for (const Handle<Object>& child : buttonHolder->Owner().Children())
        currentContents.push_back(child->Get<UiRect>());
    initialised = true;
    closestIndex = startAtIndex;
    // The jump reads item positions, so it waits for the end of the frame, which gives a layout
    // time to place new children.
    TobrelUtils::ExecuteAtEndOfFrame(*this,
                                     [this, startAtIndex] { SnapToIndex(startAtIndex, /*immediate=*/true); });
}

RoutineHandle ScrollSnap::SnapToIndex(int index, bool immediate) {
    if (currentContents.empty()) Fail("The carousel '{}' has no item to snap to", Name());
    // With five items, 9 becomes 4 and -1 becomes 0. The empty case has to be ruled out first, as
    // the upper bound would be -1.
    index = snapIndex = Clamp(index, 0, ContentsCount() - 1);
    buttonScroll->inertia = false;
    motion.Stop();

    const Vec2 start = buttonHolder->AnchoredPosition();
    Vec2 target = start;
    // An item at 640 needs the holder at -640, which makes the sum measured in `OnFrame` zero. The
    // other axis keeps its value.
    target[Axis()] = -currentContents[index]->AnchoredPosition()[Axis()];
    if (immediate) {
        FinishSnap(index, target);
        return {};
    }
    // The start and target are captured by value because the routine outlives this call.
    return motion = StartRoutine(VaskUtils::TimerLoop(
               snapTime,
               [=, this](float t) {
                   buttonHolder->SetAnchoredPosition(Lerp(start, target, snapCurve.Evaluate(t)));
               },
               [=, this] { FinishSnap(index, target); }));
}

void ScrollSnap::FinishSnap(int index, Vec2 target) {
    closestIndex = index;
    buttonHolder->SetAnchoredPosition(target);
    moving = false;
    // Called through a copy, since the callback may call `Refresh` and replace `onSelect` while it
    // runs.
    if (const IndexAction select = onSelect) select(index);
}

void ScrollSnap::OnFrame() {
    // A snap requested by code while the strip rests does not set `moving`, so the items it passes
    // are not reported.
    if (!moving) return;
    const int previous = closestIndex;
    float least = Infinity;
    for (int i = 0; i < ContentsCount(); ++i) {
        const Handle<UiRect>& item = currentContents[i];
        // Destroyed or inactive items cannot become the nearest; if none is left, the index stays
        // as it was.
        if (!item || !item->Owner().ActiveSelf()) continue;
        const float distance =
            std::abs((item->AnchoredPosition() + buttonHolder->AnchoredPosition())[Axis()]);
        if (distance >= least) continue;
        least = distance;
        closestIndex = i;
    }
    if (closestIndex == previous) return;
    if (onDeselect) onDeselect(previous);
    if (const IndexAction select = onSelect) select(closestIndex);
    Audio::Play("UI_Tick");
}

void ScrollSnap::BeginDrag() {
    if (!initialised) return;
    motion.Stop();
    buttonScroll->inertia = true;  // every snap switches it off, also the jump to the first item
    moving = true;
}

void ScrollSnap::EndDrag() {
    if (!initialised || !Owner().IsActive()) return;
    motion.Stop();
    motion = StartRoutine(Settle());
}

Routine ScrollSnap::Settle() {
    for (float lastSliderPos = -Infinity;;) {
        co_await OneFrame();
        const float now = buttonHolder->AnchoredPosition()[Axis()];
        // The first pass compares with -infinity and cannot end the loop, so at least two frames
        // go by. At a stop speed of 50 and a frame of 0.02 s, a movement of 1 unit or less counts
        // as stopped.
        if (std::abs(now - std::exchange(lastSliderPos, now)) <= sliderStopSpeed * Time::Delta()) break;
    }
    SnapToIndex(closestIndex, /*immediate=*/false);
}

void ScrollSnap::TurnWheel(float notches) {
    // A notch moves on from where a running snap is bound, but no further than two items ahead of the eye.
    const int next = (motion ? snapIndex : closestIndex) + (notches > 0 ? 1 : -1);
    // With item 3 nearest and a snap bound for 5, another notch asks for 6, which is three away
    // and is ignored. Without items the range test drops every notch.
    if (next < 0 || next >= ContentsCount() || std::abs(next - closestIndex) > 2) return;
    // An inactive neighbour blocks the notch; it is not skipped over.
    if (!currentContents[next] || !currentContents[next]->Owner().ActiveSelf()) return;
    moving = true;
    SnapToIndex(next, /*immediate=*/false);
}
