#pragma once

#include "Foundation/UI/Panels/BasicPanel.h"

class ScrollSnap;

/// Base of a screen that is built around a `UI/Carousel`. Its cards are a `CardList` under `buttonHolder`,
/// which sizes itself to them.
class CarouselPanel : public BasicPanel {
public:
    static void Describe(Schema<CarouselPanel>& schema);

    /// While it is, arrows, cards and the navigation bar do nothing. Leaving the screen releases it.
    bool ScrollLocked() const;

protected:
    // A screen that overrides these calls them.
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    /// Fills the cards and ends with `StartAt`. Runs each time the screen opens, once the game exists.
    virtual void Rebuild() = 0;
    /// That card has come to the middle, or a snap to it has ended.
    virtual void OnCardSelected(int index) = 0;
    /// How many cards, from the first, the arrows step through.
    virtual int StepCount() const = 0;

    /// Takes in the holder's cards and jumps to one of them at the end of this frame.
    void StartAt(int index);
    /// Glides to a card; the index is clamped.
    RoutineHandle GlideTo(int index);
    /// Where a step back from the selected card leads. From a coming-soon card, which is never selected, that
    /// is the last card before it.
    int StepBackFrom(int selected) const;
    void SetScrollLocked(bool locked);
    /// Shows or hides the stars on the currency bar, once that exists.
    void ShowStarDisplay(bool show);

    Handle<ScrollSnap> scroll;
    Handle<Object> buttonHolder;

private:
    Handle<Object> prevArrow, nextArrow;  // optional; each hides at its end of the row
};
