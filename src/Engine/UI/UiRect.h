#pragma once

#include <array>

#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

/// A place in a rectangle. The `Fill` kinds stretch: over all of it, along an edge, or across its middle.
NAMED_ENUM(Anchor, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Fill,
           FillLeft, FillRight, FillTop, FillBottom, FillWidth, FillHeight);

/// The part of a rectangle that an anchor names, in fractions from its bottom left.
Rect FractionsOf(Anchor anchor);

/// A rectangle hung from its parent's, in canvas units. Its object stands at its pivot, so moving the object
/// moves the rectangle, and an object's authored position is its anchored position.
///
/// Under an object without a rectangle, it hangs from the nearest one above, centred on that object.
class UiRect : public Component {
public:
    static void Describe(Schema<UiRect>& schema);

    /// Fractions of the parent's rectangle: a point, or a span that it stretches with.
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(Rect value);
    /// Also moves the pivot to that place.
    void SetAnchor(Anchor value);
    /// Fractions of its own size, from the bottom left.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// Left, bottom, right and top: taken off the span of its anchors.
    Vec4 Margin() const { return margin; }
    void SetMargin(Vec4 value);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - origin; }
    void SetAnchoredPosition(Vec2 value) { Owner().SetLocalPosition(origin + value); }
    /// Its size beyond the span of its anchors: simply its size where it does not stretch.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { SetSizeDelta(sizeDelta + (value - size)); }
    float Width() const { return size.x; }
    float Height() const { return size.y; }

    /// What it covers in its object's own units.
    Rect Area() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around it in another object's units.
    Rect AreaIn(const Object& space) const;
    bool ContainsWorldPoint(Vec2 point) const;

    /// A row or grid above it leaves it where it is.
    bool ignoreLayout = false;

private:
    void OnLoaded() override { Place(); }
    void OnEnable() override { Place(); }
    void OnParentChanged() override { Place(); }

    Rect ParentArea() const;
    void Place();
    static void PlaceChildren(const Object& parent);

    Anchor namedAnchor = Anchor::Center;
    Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot{0.5f}, sizeDelta;
    Vec4 margin;

    Vec2 origin;  // the local position at which the anchored position is zero
    Vec2 size;
    Rect placedArea;  // what its children were last placed in
};
