#pragma once

#include <vector>

class ShapedText;

/// One line of a text, without the spaces and the line feed at its end.
struct TextLine {
    int begin, end;
};

/// Cuts a text into lines where its languages allow.
class LineBreaker {
public:
    explicit LineBreaker(const ShapedText& shaped) : shaped(shaped) {}

    /// Lines of at most `width` ems. A word that is wider gets a line of its own.
    std::vector<TextLine> Break(float width);

private:
    void BreakParagraph(int begin, int end, float width, std::vector<TextLine>& lines);
    TextLine Trimmed(int begin, int end) const;

    const ShapedText& shaped;
    std::vector<int> opportunities;  // found only once a line is too long, which few are
};
