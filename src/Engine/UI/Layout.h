#pragma once

#include "Engine/UI/UiElement.h"

/// Sizes or places rectangles before each frame is drawn.
class Layout : public UiElement {
public:
    /// Has every enabled layout measure, the innermost first, and then arrange, the outermost first.
    static void UpdateAll();

protected:
    virtual void Measure() {}
    virtual void Arrange() {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sizes its rectangle to what the layout, label or image on its object prefers.
class ContentFitter : public Layout {
public:
    static void Describe(Schema<ContentFitter>& schema);

    bool width = false, height = false;
    Vec2 minSize, maxSize{Infinity};

private:
    void Measure() override;
};

/// Places the rectangles of its active children, anchoring them to its top left corner.
class LayoutGroup : public Layout {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    /// Left, bottom, right and top.
    Vec4 padding;
    /// Where the children gather when there is room to spare.
    Anchor alignment = Anchor::Center;

    /// The left and right padding together, and the bottom and top.
    Vec2 TotalPadding() const { return {padding.x + padding.z, padding.y + padding.w}; }

protected:
    std::vector<UiRect*> Items() const;
    /// The size of its rectangle within the padding.
    Vec2 Room() const { return OwnRect().Size() - TotalPadding(); }
    /// From the top left of the room to that of something aligned in it, with y downwards.
    Vec2 AlignedOffset(Vec2 size) const;
    /// Puts an item's top left corner that far from the room's, with y downwards.
    void Put(UiRect& item, Vec2 offset, Vec2 size) const;
};
