#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Text/Internal/FontFace.h"
#include "Engine/Text/Internal/StyledText.h"

/// A stretch of text in one face, script, direction and emphasis.
struct TextRun {
    int begin, end;
    FontFace* face;
    int script;
    std::uint8_t level;  // of bidirectional embedding: odd runs from right to left
    Emphasis emphasis;
    std::vector<ShapedGlyph> glyphs;  // measured in ems of the whole text
};

/// A text shaped as one endless line one em high, so that any size and width can be tried on it cheaply.
class ShapedText {
public:
    ShapedText(std::string_view text, const TextStyle& style);

    const std::u16string& Text() const { return text; }
    /// The width of a stretch of the text, in ems.
    float Width(int begin, int end) const { return offsets[end] - offsets[begin]; }
    /// The runs that reach into a stretch, from left to right.
    std::vector<const TextRun*> VisualRuns(int begin, int end) const;

private:
    std::u16string text;
    std::vector<TextRun> runs;
    std::vector<float> offsets;  // the width of everything before each code unit
};
