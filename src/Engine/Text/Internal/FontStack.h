#pragma once

#include <string>
#include <vector>

class FontFace;

/// A list of preferred families with the machine's other fonts behind it. Every family is taken in its
/// bold weight, and is opened when a character first needs it.
class FontStack {
public:
    /// The stack for comma-separated family names; it lasts as long as the program.
    static const FontStack& Named(const std::string& families);

    explicit FontStack(const std::string& families);

    /// The face that draws a character; the first family's when none can. Throws when the machine has no
    /// font at all.
    FontFace& FaceFor(char32_t character) const;

private:
    std::vector<std::string> families;
};
