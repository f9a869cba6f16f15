#pragma once

#include "Engine/UI/Layout.h"

/// Puts its children in cells of one size, in reading order. It has `columns` columns, or as many as `rows`
/// rows need, or else as many as fit.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

    Vec2 PreferredSize(float width) const override;

    Vec2 cellSize{100}, spacing;
    int columns = 0, rows = 0;

private:
    void Arrange() override;
    /// The columns and rows that so many items take up in that width.
    Vec2i Cells(int count, float width) const;
    Vec2 SizeOf(Vec2i cells) const { return glm::max(Vec2(cells) * (cellSize + spacing) - spacing, 0.0f); }
};
