#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FontFace;

/// How a text is set. Lengths are in the units of the box that it is set in.
struct TextStyle {
    /// Family names in order of preference, separated by commas. A character that none of them has is
    /// taken from an installed font of its script.
    std::string font = "Comic Neue";
    float size = 48;
    /// The size may shrink down to this until the text fits; 0 never shrinks.
    float minSize = 0;
    float lineSpacing = 1;
    /// Where the text sits in its box: (0, 0) is bottom left, (1, 1) top right.
    glm::vec2 alignment{0.5f, 0.5f};
    bool wrap = true;
    bool bold = false;
    bool underline = false;
    /// Reads the tags <b>, <u>, <color=#rrggbb[aa]> and <size=150%>, each closed by its </tag>.
    bool rich = false;
    /// Paragraphs run from right to left. Otherwise each follows its first letter.
    bool rightToLeft = false;

    bool operator==(const TextStyle&) const = default;
};

/// A colour from a tag, as 0xRRGGBBAA; none for the text's own.
using TagColour = std::optional<std::uint32_t>;

struct PlacedGlyph {
    FontFace* face;  // faces last as long as the program
    unsigned index;
    glm::vec2 origin;  // on the baseline
    float size;
    bool bold;
    TagColour colour;
};

struct PlacedUnderline {
    glm::vec2 min, max;
    TagColour colour;
};

/// A text ready to draw. Positions count from the bottom left of its box; glyphs run from left to right,
/// line after line.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedUnderline> underlines;
    glm::vec2 extent{0, 0};
    float size = 0;  // after shrinking
    int lineCount = 0;
    /// The text sticks out of its box even at the smallest size allowed.
    bool clipped = false;
    /// Some character is in no installed font.
    bool lacksGlyph = false;
};

/// Shapes, wraps, shrinks and aligns UTF-8 text. A side of `box` that is not positive sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, glm::vec2 box);
