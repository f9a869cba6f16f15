/*
 * Works out a rectangle's size and position from its parent's area and its own anchors, margin,
 * pivot and size delta. The setters store a value and call `Place`, which moves the object and
 * then places the rectangles below it if its own area changed. A change therefore travels down the
 * hierarchy until it no longer alters an area.
 */
#include "Engine/UI/UiRect.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Bounds.h"

REGISTER_COMPONENT(UiRect);

Rect FractionsOf(Anchor anchor) {
    const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    switch (anchor) {
        case Anchor::Center: break;
        case Anchor::Left: return point(0, 0.5f);
        case Anchor::Right: return point(1, 0.5f);
        case Anchor::Top: return point(0.5f, 1);
        case Anchor::Bottom: return point(0.5f, 0);
        case Anchor::TopLeft: return point(0, 1);
        case Anchor::TopRight: return point(1, 1);
        case Anchor::BottomLeft: return point(0, 0);
        case Anchor::BottomRight: return point(1, 0);
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        case Anchor::FillLeft: return {{0, 0}, {0, 1}};
        case Anchor::FillRight: return {{1, 0}, {1, 1}};
        case Anchor::FillTop: return {{0, 1}, {1, 1}};
        case Anchor::FillBottom: return {{0, 0}, {1, 0}};
        case Anchor::FillWidth: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::FillHeight: return {{0.5f, 0}, {0.5f, 1}};
    }
    return point(0.5f, 0.5f);
}

void UiRect::Describe(Schema<UiRect>& schema) {
    // `SetAnchor` overwrites both the anchors and the pivot, so a value for either lasts only when
    // it is set afterwards.
    schema.Property("anchor", &UiRect::namedAnchor, &UiRect::SetAnchor)
        .Property("anchors", &UiRect::Anchors, &UiRect::SetAnchors)
        .Property("pivot", &UiRect::Pivot, &UiRect::SetPivot)
        .Property("size", &UiRect::SizeDelta, &UiRect::SetSizeDelta)
        .Property("anchoredPosition", &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition)
        .Property("margin", &UiRect::margin, &UiRect::SetMargin)
        .Field("ignoreLayout", &UiRect::ignoreLayout);
}

void UiRect::SetAnchors(Rect value) {
    if (std::exchange(anchors, value) != value) Place();
}

void UiRect::SetAnchor(Anchor value) {
    namedAnchor = value;
    anchors = FractionsOf(value);
    // The pivot follows the middle of the anchors: (1, 1) for `TopRight`, (0, 0.5) for `FillLeft`.
    pivot = anchors.Center();
    Place();
}

void UiRect::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) != value) Place();
}

void UiRect::SetMargin(Vec4 value) {
    if (std::exchange(margin, value) != value) Place();
}

void UiRect::SetSizeDelta(Vec2 value) {
    if (std::exchange(sizeDelta, value) != value) Place();
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const auto [min, max] = Area();
    const auto world = [&](float x, float y) { return Owner().ToWorld({x, y, 0}); };
    return {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)};
}

Rect UiRect::AreaIn(const Object& space) const {
    Rect bounds = Bounds::none;
    for (Vec3 corner : WorldCorners()) Bounds::Grow(bounds, space.ToLocal(corner));
    return bounds;
}

bool UiRect::ContainsWorldPoint(Vec2 point) const {
    const Vec3 scale = Owner().WorldScale();
    // A scale of zero cannot be inverted, so it is ruled out before `ToLocal`. The point is given
    // the object's own z, which puts it level with the object.
    return scale.x != 0 && scale.y != 0 && Area().Contains(Owner().ToLocal({point, Owner().Position().z}));
}

Rect UiRect::ParentArea() const {
    const Handle<Object> parent = Owner().Parent();
    const Handle<UiRect> above = parent ? parent->GetAbove<UiRect>() : nullptr;
    // With no rectangle above, the parent area is a point at zero, and the size comes from the
    // size delta and margin alone.
    if (!above) return {};
    // An object without a rectangle stands in as the centre of the one above: a size of (200, 100)
    // gives (-100, -50) to (100, 50).
    return parent == &above->Owner() ? above->Area() : Rect{-above->size / 2.0f, above->size / 2.0f};
}

void UiRect::Place() {
    const Rect parent = ParentArea();
    // In a parent from (-100, -50) to (100, 50), `Fill` with a margin of (10, 5, 20, 5) spans
    // (-90, -45) to (80, 45), so the size is (170, 90) plus the size delta.
    const Rect span{parent.min + parent.Size() * anchors.min + Vec2(margin.x, margin.y),
                    parent.min + parent.Size() * anchors.max - Vec2(margin.z, margin.w)};
    size = span.Size() + sizeDelta;

    // Must be read before `origin` changes, because it is derived from it. Writing it back keeps
    // the anchored position while the object moves with its parent's edges.
    const Vec2 position = AnchoredPosition();
    const Vec2 newOrigin = span.min + span.Size() * pivot;
    if (std::exchange(origin, newOrigin) != newOrigin) SetAnchoredPosition(position);
    // Children depend on this area, not on where the object stands, so a mere move needs no new
    // placing.
    if (std::exchange(placedArea, Area()) != Area()) PlaceChildren(Owner());
}

void UiRect::PlaceChildren(const Object& parent) {
    for (const Handle<Object>& child : parent.Children()) {
        // A child with a rectangle passes the change on itself. Objects without one are searched
        // through, since rectangles below them hang from this one.
        if (const auto rect = child->Get<UiRect>())
            rect->Place();
        else
            PlaceChildren(*child);
    }
}
