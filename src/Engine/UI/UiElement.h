#pragma once

#include "Engine/UI/UiRect.h"

class DrawList;

/// A component that takes part in a canvas's drawing, layout or hit testing. Its object needs a `UiRect`.
class UiElement : public Component {
public:
    UiRect& OwnRect() const;
    /// Its rectangle in its object's own units.
    Rect Area() const { return OwnRect().Area(); }

    /// The size that it would like when it may be `width` wide, which can be `Infinity`.
    virtual Vec2 PreferredSize(float /*width*/) const { return {}; }

    // What the canvas asks of each enabled element. It may be asked many times in a frame.
    /// Scales the alpha of its object and everything below it.
    virtual float Opacity() const { return 1; }
    /// Draws within `Area()`. The list's transform, opacity and clips are already set.
    virtual void Draw(DrawList&) const {}
    /// Pushes a clip or mask over the objects below it. The canvas pops it.
    virtual void ClipChildren(DrawList&) const {}
    /// Whether a pointer within its rectangle stops here.
    virtual bool CatchesPointer() const { return false; }
    /// False keeps a pointer at that point from its object and everything below it.
    virtual bool AdmitsPointer(Vec2 /*worldPoint*/) const { return true; }

protected:
    void OnLoaded() override { OwnRect(); }

private:
    mutable Handle<UiRect> ownRect;
};
