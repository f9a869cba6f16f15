/*
 * Turns the label's fields into a text style, has text blocks lay the text out, and draws the
 * result. `StyleWith` merges the fields for showing and measuring alike, so both follow the same
 * settings. Each purpose has its own block, because the same text is laid out in different sizes
 * and with different limits on shrinking.
 */
#include "Engine/UI/Label.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(Label);

namespace {

/// The effects are fields of a label itself, and of a font override's materials.
template <class T>
void DescribeEffects(Schema<T>& schema, auto effectsOf) {
    schema
        .Field(
            "outlineWidth", [=](T & owner) -> auto& { return effectsOf(owner).outlineWidth; })
        .Field(
            "outlineColor", [=](T & owner) -> auto& { return effectsOf(owner).outlineColor; })
        .Field(
            "shadowOffset", [=](T & owner) -> auto& { return effectsOf(owner).shadowOffset; })
        .Field(
            "shadowColor", [=](T & owner) -> auto& { return effectsOf(owner).shadowColor; })
        .Field(
            "underline", [=](T & owner) -> auto& { return effectsOf(owner).underline; });
}

}  // namespace

void LabelEffects::Describe(Schema<LabelEffects>& schema) {
    DescribeEffects(
        schema, [](LabelEffects & effects) -> auto& { return effects; });
}

void Label::Describe(Schema<Label>& schema) {
    schema.Inherit<Graphic>()
        .Field("text", &Label::text)
        .Property("font", &Label::Font, &Label::SetFont)
        .Property("fontSize", &Label::FontSize, &Label::SetFontSize)
        .Field("minScale", &Label::minScale)
        .Field("align", &Label::align)
        .Field(
            "wrap", [](Label & label) -> auto& { return label.style.wrap; })
        .Field(
            "bold", [](Label & label) -> auto& { return label.style.bold; })
        .Field(
            "rich", [](Label & label) -> auto& { return label.style.rich; })
        .Field(
            "lineSpacing", [](Label & label) -> auto& { return label.style.lineSpacing; });
    DescribeEffects(
        schema, [](Label & label) -> auto& { return label.effects; });
}

TextStyle Label::StyleWith(float smallestScale) const {
    TextStyle full = style;
    const int cell = static_cast<int>(align);
    // Relies on `TextAlign` counting row by row from the top left, while y here grows upwards.
    // `Right` is 5: column 2 and row 1 from the bottom give (1, 0.5).
    full.alignment = Vec2(cell % 3, 2 - cell / 3) / 2.0f;
    // A size of 40 with a scale of 0.5 may shrink to 20; a scale of 1 rules out shrinking.
    full.minSize = style.size * smallestScale;
    full.underline = effects.underline;
    return full;
}

const TextLayout& Label::Layout() const { return shown.LayOut(text, StyleWith(minScale), Area().Size()); }

void Label::Draw(DrawList& list) const {
    // Brings `shown` up to date with the present text, style and rectangle before it is drawn.
    Layout();
    shown.Draw(
        list, Area().min,
        {Tint(), effects.outlineColor, effects.outlineWidth, effects.shadowColor, effects.shadowOffset});
}

Vec2 Label::PreferredSize(float width) const {
    // Measures at full size, without a limit on the width, and wraps only if that is too wide.
    // Text 300 wide is laid out again for a width of 200, but not for 400, nor for the infinite
    // width that a `ContentFitter` without a maximum passes.
    const Vec2 free = measuredFree.LayOut(text, StyleWith(1), {}).extent;
    return width <= 0 || free.x <= width ? free
                                         : measuredWrapped.LayOut(text, StyleWith(1), {width, 0}).extent;
}
