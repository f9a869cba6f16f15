#pragma once

#include "Engine/Core/Math.h"

class ScrollView;
class UiRect;

namespace VaskUtils {

/// The sum of the anchored positions of the rectangle and of the unbroken line of rectangles above it.
Vec2 GetRelativePositionToAncestor(const UiRect& rect);
/// The offset of `r1` from `r2` in anchored units, when both hang under one canvas.
Vec2 GetRelativePositionTo(const UiRect& r1, const UiRect& r2);

}  // namespace VaskUtils

namespace TobrelUtils {

/// Scrolls the element to the viewport's origin; with `_respectViewportArea`, only as far as the content
/// goes.
void CenterScrollElement(ScrollView& view, const UiRect& element, bool _respectViewportArea = true);

}  // namespace TobrelUtils
