/*
 * Lines children up in a row or a column with the same code, by choosing the axis to run along
 * through an index, 0 for x and 1 for y.
 */
#include "Engine/UI/RowLayout.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(RowLayout);

void RowLayout::Describe(Schema<RowLayout>& schema) {
    schema.Inherit<LayoutGroup>()
        .Field("vertical", &RowLayout::vertical)
        .Field("spacing", &RowLayout::spacing)
        .Field("stretch", &RowLayout::stretch);
}

Vec2 RowLayout::SizeOf(const std::vector<UiRect*>& items) const {
    const int along = vertical, across = !vertical;
    Vec2 size;
    for (const UiRect* item : items) {
        // Spacing precedes each item but the first: widths of 50, 30 and 20 with a spacing of 10
        // make 120.
        size[along] += item->Size()[along] + (item == items.front() ? 0 : spacing);
        size[across] = std::max(size[across], item->Size()[across]);
    }
    return size;
}

void RowLayout::Arrange() {
    const int along = vertical, across = !vertical;
    const std::vector<UiRect*> items = Items();
    Vec2 offset = AlignedOffset(SizeOf(items));
    for (UiRect* item : items) {
        Vec2 size = item->Size();
        if (stretch) size[across] = Room()[across];
        // Each item is aligned across the line by its own size; a stretched one fills the room and
        // gets 0.
        offset[across] = AlignedOffset(size)[across];
        Put(*item, offset, size);
        offset[along] += size[along] + spacing;
    }
}
