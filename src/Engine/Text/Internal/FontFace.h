#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One glyph of shaped text. Lengths are in ems.
struct ShapedGlyph {
    unsigned index;  // 0: the face has no such glyph
    int cluster;     // offset of its first character in the text
    float advance;
    glm::vec2 offset;
};

/// A glyph's coverage, top row first.
struct GlyphBitmap {
    glm::ivec2 size{0, 0};
    glm::ivec2 topLeft{0, 0};  // from the glyph's origin, y up
    std::vector<std::uint8_t> coverage;
};

/// One face of a font file: HarfBuzz shapes with it, FreeType draws it.
class FontFace {
public:
    /// Throws when the file holds no such face.
    FontFace(const std::string& path, int index);
    ~FontFace();

    bool Has(char32_t character) const;
    /// How far bold moves the edges outwards, in ems: little where the strokes are heavy already, or dense
    /// characters would clog.
    float BoldGrowth() const { return boldGrowth; }
    /// Glyphs for `text[begin, end)`, all of one script, from left to right. The rest of the text is
    /// context, so that letters join across a change of colour.
    std::vector<ShapedGlyph> Shape(std::u16string_view text, int begin, int end, bool rightToLeft) const;
    /// Draws a glyph `emPixels` high, with its edges moved outwards by `growPixels`.
    GlyphBitmap Rasterise(unsigned glyph, float emPixels, float growPixels);

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
    float boldGrowth;
};
