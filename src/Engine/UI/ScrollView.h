#pragma once

#include "Engine/Scene/Signal.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiElement.h"

/// Lets the pointer drag, fling and wheel `content` about, anywhere in the view's own rectangle. The content
/// is kept covering its parent, the viewport. It does not clip: add a `RectMask`. Disable it to lock it.
class ScrollView : public UiElement, public DragHandler {
public:
    /// At its ends, content gives and springs back, stops dead, or goes on.
    NAMED_MEMBER_ENUM(Movement, Elastic, Clamped, Unrestricted);

    static void Describe(Schema<ScrollView>& schema);

    UiRect& Content() const { return *content; }
    UiRect& Viewport() const;
    /// Moves the content, within its ends, to bring something in it to the middle of the viewport.
    void CenterOn(const UiRect& item);

    bool CatchesPointer() const override { return true; }

    bool horizontal = true, vertical = false;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of its speed that is left after a second
    float elasticity = 0.1f;          // seconds in which most of an overshoot is undone
    float wheelStep = 120;            // canvas units a notch
    Vec2 velocity;                    // canvas units a second

    /// Disabling the view ends a drag.
    Signal<> dragBegan, dragMoved, dragEnded;
    /// In notches towards the end of the content.
    Signal<float> wheelTurned;

private:
    void OnLoaded() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { EndDrag(); }
    void OnWheel(Vec2 notches) override;

    void EndDrag();
    /// 1 on each axis that scrolls, else 0.
    Vec2 Axes() const { return {horizontal, vertical}; }
    /// The nearest position of the content that is within its ends.
    Vec2 WithinEnds(Vec2 position) const;
    Vec2 InViewport(const PointerEvent& event) const;

    Handle<UiRect> content;
    bool dragging = false;
    Vec2 grabOffset;  // from the pointer to the content's position
};
