#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/TextLayout.h"

/// What tags can change within a text.
struct Emphasis {
    float scale = 1;
    bool bold = false;
    bool underline = false;
    TagColour colour;

    bool operator==(const Emphasis&) const = default;
};

/// A text without its tags.
struct StyledText {
    std::u16string text;
    std::vector<Emphasis> emphasis;  // one for each code unit
};

/// Decodes UTF-8 and, when the style is rich, applies its tags. Whatever is not a well-formed tag stays
/// in the text.
StyledText ParseStyledText(std::string_view text, const TextStyle& style);
