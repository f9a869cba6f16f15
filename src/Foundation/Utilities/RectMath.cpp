/*
 * Works out where interface rectangles lie relative to each other, and scrolls a view to one of
 * its elements.
 */
#include "Foundation/Utilities/RectMath.h"

#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiRect.h"

Vec2 VaskUtils::GetRelativePositionToAncestor(const UiRect& rect) {
    const auto parent = rect.Owner().Parent();
    const auto above = parent ? parent->Get<UiRect>() : nullptr;
    return rect.AnchoredPosition() + (above ? GetRelativePositionToAncestor(*above) : Vec2());
}

Vec2 VaskUtils::GetRelativePositionTo(const UiRect& r1, const UiRect& r2) {
    // Ancestors common to both add the same amount to each sum and cancel out.
    return GetRelativePositionToAncestor(r1) - GetRelativePositionToAncestor(r2);
}

void TobrelUtils::CenterScrollElement(ScrollView& view, const UiRect& element, bool _respectViewportArea) {
    Object& content = view.Content().Owner();
    const Object& viewport = view.Viewport().Owner();
    const Vec2 axes(view.horizontal, view.vertical);
    // Moves the content back by the element's offset from the viewport's origin. An axis that does
    // not scroll is multiplied by 0 and stays put.
    content.SetLocalPosition(content.LocalPosition() -
                             viewport.ToLocal(element.Owner().Position()) * Vec3(axes, 1));
    if (!_respectViewportArea) return;

    // Measured after the move above, because the correction depends on where the content ended up.
    const Rect inner = view.Content().AreaIn(viewport), outer = view.Viewport().Area();
    Vec2 shift;
    for (int axis : {0, 1}) {
        // Content smaller than the viewport is centred; larger content is pulled back to the edge
        // it left uncovered. With maxima of 80 inside and 100 outside, the shift is -20 and the
        // content moves by +20.
        if (inner.Size()[axis] < outer.Size()[axis])
            shift[axis] = inner.Center()[axis] - outer.Center()[axis];
        else if (inner.max[axis] < outer.max[axis])
            shift[axis] = inner.max[axis] - outer.max[axis];
        else if (inner.min[axis] > outer.min[axis])
            shift[axis] = inner.min[axis] - outer.min[axis];
    }
    content.SetLocalPosition(Vec2(content.LocalPosition()) - shift * axes);
}
