/*
 * Keeps a laid-out text as textured rectangles that are rebuilt only on demand. A changed layout
 * marks them stale, and the next draw picks a raster size from the list's scale, remakes them if
 * that or the outline width differs, and emits shadow, outline and letters from back to front.
 * Positions count from the box and the paint's colours are applied while drawing, so moving or
 * fading a text needs no rebuild.
 */
#include "Engine/Text/TextBlock.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Text/Internal/FontFace.h"
#include "Engine/Text/Internal/GlyphAtlas.h"

namespace {

constexpr float MinEmPixels = 22;
constexpr float MaxEmPixels = 360;
constexpr float Oversampling = 1.45f;
constexpr float OversampledUpTo = 64;

PerRun<GlyphAtlas> atlas;

/// Glyphs are drawn at sizes half an octave apart, so that a label that grows or a window that is resized
/// needs few. Small ones get up to twice the pixels, which keeps them sharp wherever they fall on the grid.
float RasterSize(float shownPixels) {
    // 20 pixels ask for 29, while 50 would ask for 72.5 and are held to 64. From 64 up, the shown
    // size itself is used.
    const float wanted = std::max(shownPixels, std::min(shownPixels * Oversampling, OversampledUpTo));
    // Rounds up to a half power of two: 29 becomes 32. The top step is about 362, a little over
    // MaxEmPixels, so MakeQuads caps it again.
    return std::exp2(std::ceil(2 * std::log2(Clamp(wanted, MinEmPixels, MaxEmPixels))) / 2);
}

Color ColorOf(const TagColour& tag, const Color& own) {
    // A tag replaces the colour but still takes on the text's alpha, so tagged words fade with the
    // rest.
    return tag ? Color::FromRgba(*tag) * Color::White().WithAlpha(own.a) : own;
}

}  // namespace

const TextLayout& TextBlock::LayOut(const std::string& newText, const TextStyle& newStyle, Vec2 newBox) {
    if (newText != text || newStyle != style || newBox != box) {
        layout = LayOutText(newText, newStyle, newBox);
        text = newText;
        style = newStyle;
        box = newBox;
        // No raster size is ever 0, so the next draw that gets that far must rebuild.
        emPixels = 0;
    }
    return layout;
}

void TextBlock::Draw(DrawList& list, Vec2 origin, const TextPaint& paint) {
    const float shownPixels = layout.size * list.RasterPixelsPerUnit();
    // Written as a negation so that a size that is not a number leaves here too.
    if (layout.glyphs.empty() || !(shownPixels >= 1) || paint.color.a <= 0) return;

    const float shrink = layout.size / style.size;
    // The shrink factor needs no check of its own, as it changes only with the layout, which
    // resets emPixels.
    if (const float wanted = RasterSize(shownPixels);
        wanted != emPixels || paint.outlineWidth != outlineWidth) {
        emPixels = wanted;
        outlineWidth = paint.outlineWidth;
        letters = MakeQuads(0);
        outline = outlineWidth > 0 ? MakeQuads(outlineWidth * shrink) : std::vector<Quad>();
    }

    const auto draw = [&](const Quad& quad, Vec2 at, const Color& color) {
        list.Quad(quad.texture.get(), {quad.rect.min + at, quad.rect.max + at}, quad.uv, color);
    };
    const Color fade{1, 1, 1, paint.color.a};
    if (paint.shadowColor.a > 0 && paint.shadowOffset != Vec2()) {
        // With an outline, the shadow is cast by the wider outlined shapes.
        for (const Quad& quad : outline.empty() ? letters : outline) {
            draw(quad, origin + paint.shadowOffset * shrink, paint.shadowColor * fade);
        }
    }
    for (const Quad& quad : outline) draw(quad, origin, paint.outlineColor * fade);
    for (const Quad& quad : letters) draw(quad, origin, ColorOf(quad.colour, paint.color));
}

std::vector<TextBlock::Quad> TextBlock::MakeQuads(float grow) const {
    std::vector<Quad> quads;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // A size tag scales the raster size as well, and the growth is turned from a length into
        // ems of this very glyph.
        const GlyphImage image =
            atlas->Get(*glyph.face, glyph.index, std::min(emPixels * glyph.size / layout.size, MaxEmPixels),
                       grow / glyph.size + (glyph.bold ? glyph.face->BoldGrowth() : 0));
        if (!image.page) continue;
        const Rect rect{glyph.origin + image.bounds.min * glyph.size,
                        glyph.origin + image.bounds.max * glyph.size};
        quads.push_back({image.page, rect, image.uv, glyph.colour});
    }
    for (const PlacedUnderline& line : layout.underlines) {
        quads.push_back({nullptr, {line.min - grow, line.max + grow}, {}, line.colour});
    }
    return quads;
}
