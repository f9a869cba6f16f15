#pragma once

#include <map>
#include <memory>

#include "Engine/Core/Math.h"

class FontFace;
class Texture;

/// Where a glyph's picture is kept.
struct GlyphImage {
    std::shared_ptr<Texture> page;  // null for a blank glyph
    Rect uv;
    Rect bounds;  // in ems from the glyph's origin
};

/// White glyphs packed into shared textures, each drawn when first asked for. Once a few pages are full it
/// starts afresh; an old page lives on for as long as a text still shows it.
class GlyphAtlas {
public:
    /// `growEms` moves the glyph's edges outwards, for an outline or a heavier weight.
    GlyphImage Get(FontFace& face, unsigned glyph, float emPixels, float growEms);

private:
    struct Key {
        FontFace* face;
        unsigned glyph;
        int emPixels;
        int growSteps;

        auto operator<=>(const Key&) const = default;
    };

    GlyphImage Add(const Key& key);
    Vec2i Reserve(Vec2i size);

    std::map<Key, GlyphImage> images;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    Vec2i cursor;
    int shelfHeight = 0;
};
