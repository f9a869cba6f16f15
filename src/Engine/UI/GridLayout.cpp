/*
 * Works out how many columns and rows the children need, then reports a size from that or puts
 * each child in its cell. Measuring and arranging both go through `Cells`, so they agree when
 * given the same width.
 */
#include "Engine/UI/GridLayout.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Inherit<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("rows", &GridLayout::rows);
}

Vec2i GridLayout::Cells(int count, float width) const {
    if (count == 0) return {};
    // Rounds up: 7 items in groups of 3 make 3 groups.
    const auto groupsOf = [&](int size) { return (count + size - 1) / size; };
    constexpr float tolerance = 0.001f;
    // The last column needs no gap after it, so one spacing is added: 320 of room with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The tolerance keeps rounding from losing that third
    // column.
    const float fitting =
        (width - TotalPadding().x + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f) + tolerance;
    const int across = columns > 0 ? std::min(columns, count)
                       : rows > 0  ? groupsOf(rows)
                                   : static_cast<int>(Clamp<float>(fitting, 1, count));
    return {across, groupsOf(across)};
}

Vec2 GridLayout::PreferredSize(float width) const {
    return SizeOf(Cells(std::ssize(Items()), width)) + TotalPadding();
}

void GridLayout::Arrange() {
    const std::vector<UiRect*> items = Items();
    const Vec2i cells = Cells(std::ssize(items), OwnRect().Width());
    const Vec2 start = AlignedOffset(SizeOf(cells));
    // Without items `cells` is zero, but then the loop body, which divides by it, does not run.
    for (int i = 0; i < std::ssize(items); ++i)
        Put(*items[i], start + Vec2(i % cells.x, i / cells.x) * (cellSize + spacing), cellSize);
}
