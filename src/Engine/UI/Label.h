#pragma once

#include "Engine/Core/NamedEnum.h"
#include "Engine/Text/TextBlock.h"
#include "Engine/UI/Graphic.h"

NAMED_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// What is drawn around a label's letters. Lengths are in the label's own units.
struct LabelEffects {
    static void Describe(Schema<LabelEffects>& schema);

    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vec2 shadowOffset;  // zero: no shadow
    Color shadowColor = Color::Black().WithAlpha(0.15f);
    bool underline = false;
};

/// A text that wraps in its rectangle and shrinks until it fits. Setting it costs nothing until it is shown.
class Label : public Graphic {
public:
    static void Describe(Schema<Label>& schema);

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    /// Family names separated by commas; see `TextStyle`.
    const std::string& Font() const { return style.font; }
    void SetFont(std::string value) { style.font = std::move(value); }
    /// Before any shrinking.
    float FontSize() const { return style.size; }
    void SetFontSize(float value) { style.size = value; }
    void SetRightToLeft(bool value) { style.rightToLeft = value; }

    /// The text as it is set in the rectangle now, which also tells whether it is clipped or lacks a glyph.
    const TextLayout& Layout() const;

    void Draw(DrawList& list) const override;
    /// The room that the text takes at its full size when wrapped to `width`.
    Vec2 PreferredSize(float width) const override;

    LabelEffects effects;

private:
    TextStyle StyleWith(float smallestScale) const;

    std::string text;
    TextStyle style;
    TextAlign align = TextAlign::Center;
    float minScale = 0.5f;  // how far the text may shrink; 1 keeps its size

    mutable TextBlock shown;
    // Layouts ask for the free width and then for the height at a given width, every frame.
    mutable TextBlock measuredFree, measuredWrapped;
};
