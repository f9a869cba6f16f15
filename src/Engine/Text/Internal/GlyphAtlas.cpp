/*
 * Draws glyphs on demand into texture pages and remembers where each one went. Get looks up a
 * rounded key; on a miss Add rasterises the glyph, has Reserve find room on the current page and
 * copies the coverage into its alpha. Pages fill from left to right, in rows as high as their
 * tallest glyph.
 */
#include "Engine/Text/Internal/GlyphAtlas.h"

#include "Engine/Render/Texture.h"
#include "Engine/Text/Internal/FontFace.h"

namespace {

constexpr int PageSide = 1024;
constexpr int MaxPages = 4;
/// Clear texels around each glyph, so that filtering takes in none of its neighbours.
constexpr int Margin = 2;
constexpr float GrowStepsPerPixel = 4;

}  // namespace

GlyphImage GlyphAtlas::Get(FontFace& face, unsigned glyph, float emPixels, float growEms) {
    // Near sizes share a picture: 31.7 pixels round to 32, and a growth of 0.022 ems to 3 quarter
    // pixels.
    const Key key{&face, glyph, static_cast<int>(std::lround(emPixels)),
                  static_cast<int>(std::lround(growEms * emPixels * GrowStepsPerPixel))};
    if (const auto found = images.find(key); found != images.end()) return found->second;
    // Add may clear the map, but it runs before the new entry goes in.
    return images.emplace(key, Add(key)).first->second;
}

GlyphImage GlyphAtlas::Add(const Key& key) {
    const float em = key.emPixels;
    const GlyphBitmap bitmap = key.face->Rasterise(key.glyph, em, key.growSteps / GrowStepsPerPixel);
    const Vec2i size = bitmap.size + 2 * Margin;
    if (bitmap.coverage.empty() || size.x > PageSide || size.y > PageSide) return {};

    const Vec2i corner = Reserve(size);
    const std::span<Texel> rows = page->EditRows(corner.y + Margin, bitmap.size.y);
    for (int y = 0; y < bitmap.size.y; ++y) {
        // The bitmap starts at the top and the page at the bottom, so row 0 takes the last source
        // row.
        const std::uint8_t* source = &bitmap.coverage[(bitmap.size.y - 1 - y) * bitmap.size.x];
        Texel* target = &rows[y * PageSide + corner.x + Margin];
        for (int x = 0; x < bitmap.size.x; ++x) target[x].a = source[x];
    }
    const Vec2 bottomLeft = Vec2i(bitmap.topLeft.x, bitmap.topLeft.y - bitmap.size.y) - Margin;
    return {page,
            {Vec2(corner) / float{PageSide}, Vec2(corner + size) / float{PageSide}},
            {bottomLeft / em, (bottomLeft + Vec2(size)) / em}};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
    if (cursor.x + size.x > PageSide) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (!page || cursor.y + size.y > PageSide) {
        // Clears the map before the 1st, 5th and 9th page and so on.
        if (pageCount++ % MaxPages == 0) images.clear();
        page = std::make_shared<Texture>(PageSide, PageSide, Texel{255, 255, 255, 0});
        cursor = {0, 0};
        shelfHeight = 0;
    }
    const Vec2i corner = cursor;
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return corner;
}
