#pragma once

#include "Engine/UI/Layout.h"

/// Lines its children up at their own sizes: from left to right, or as a column from the top down.
class RowLayout : public LayoutGroup {
public:
    static void Describe(Schema<RowLayout>& schema);

    Vec2 PreferredSize(float) const override { return SizeOf(Items()) + TotalPadding(); }

    bool vertical = false;
    float spacing = 0;
    /// Makes every child as high as the row, or as wide as the column.
    bool stretch = false;

private:
    void Arrange() override;
    Vec2 SizeOf(const std::vector<UiRect*>& items) const;
};
