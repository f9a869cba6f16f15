/*
 * Keeps a list of the enabled layouts and runs two passes over it in `UpdateAll`. Sizes flow up
 * from children to parents in the first, and places flow down in the second. The rest is what the
 * layouts build on: fitting a rectangle to its content, gathering children, aligning them and
 * putting them in place.
 */
#include "Engine/UI/Layout.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"

REGISTER_COMPONENT(ContentFitter);

namespace {

PerRun<std::vector<Layout*>> enabledLayouts;

}  // namespace

void Layout::OnEnable() { enabledLayouts->push_back(this); }

void Layout::OnDisable() { std::erase(*enabledLayouts, this); }

void Layout::UpdateAll() {
    auto& layouts = *enabledLayouts;
    // Sorted on every call, as objects may have moved to another depth; equals keep their order.
    std::ranges::stable_sort(layouts, {}, [](const Layout* layout) { return layout->Owner().Depth(); });
    // Backwards, so that a parent measures children that already have their new sizes.
    std::for_each(layouts.rbegin(), layouts.rend(),
                  [](Layout* layout) { Guarded(*layout, [&] { layout->Measure(); }); });
    // Forwards, because a parent may resize a child, which must happen before that child places
    // its own children.
    for (Layout* layout : layouts) Guarded(*layout, [&] { layout->Arrange(); });
}

void ContentFitter::Describe(Schema<ContentFitter>& schema) {
    schema.Field("width", &ContentFitter::width)
        .Field("height", &ContentFitter::height)
        .Field("minSize", &ContentFitter::minSize)
        .Field("maxSize", &ContentFitter::maxSize);
}

void ContentFitter::Measure() {
    const Vec2 current = OwnRect().Size();
    // A layout speaks for its object, whatever picture lies behind its children.
    const auto group = Get<LayoutGroup>();
    Vec2 size = minSize;
    // When the width is being fitted, elements are asked what they need at the greatest width
    // allowed, else at the present one.
    for (const auto& element : Owner().GetAll<UiElement>())
        if (!group || element == group)
            size = glm::max(size, element->PreferredSize(width ? maxSize.x : current.x));
    // Applied last, so `maxSize` wins over a larger `minSize`.
    size = glm::min(size, maxSize);
    OwnRect().SetSize({width ? size.x : current.x, height ? size.y : current.y});
}

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);
}

std::vector<UiRect*> LayoutGroup::Items() const {
    std::vector<UiRect*> items;
    for (const Handle<Object>& child : Owner().Children()) {
        UiRect* rect = child->ActiveSelf() ? child->Get<UiRect>().Get() : nullptr;
        if (rect && !rect->ignoreLayout) items.push_back(rect);
    }
    return items;
}

Vec2 LayoutGroup::AlignedOffset(Vec2 size) const {
    const Vec2 place = FractionsOf(alignment).Center();
    // Fractions count from the bottom and offsets from the top, hence the flip. Content larger
    // than the room gets a negative offset and, when centred, sticks out equally on both sides.
    return (Room() - size) * Vec2(place.x, 1 - place.y);
}

void LayoutGroup::Put(UiRect& item, Vec2 offset, Vec2 size) const {
    item.SetAnchors(FractionsOf(Anchor::TopLeft));
    item.SetSize(size);
    // Measured from the top left anchor with y upwards: a top padding of 10, an offset of 20 and a
    // height of 30 put the bottom at -60.
    const Vec2 bottomLeft(padding.x + offset.x, -padding.w - offset.y - size.y);
    item.SetAnchoredPosition(bottomLeft + size * item.Pivot());
}
