/*
 * Splits a text at its line feeds, then fills each line with as much as fits the width. Break
 * handles the line feeds and BreakParagraph the width, using break positions that are found for
 * the whole text once and kept for later calls.
 */
#include "Engine/Text/Internal/LineBreaker.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Text/Internal/ShapedText.h"

namespace {

/// Unicode lets Korean break between any two syllables, but short texts read better with whole words.
bool SplitsKoreanWord(const std::u16string& text, std::size_t at) {
    return at < text.size() && uscript_hasScript(text[at], USCRIPT_HANGUL) && !u_isWhitespace(text[at - 1]);
}

std::vector<int> FindOpportunities(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::LocalUBreakIteratorPointer breaks(ubrk_open(UBRK_LINE, "en", nullptr, 0, &status));
    if (breaks.isNull()) throw std::runtime_error("Could not load the line breaking rules");
    ubrk_setText(breaks.getAlias(), text.data(), static_cast<int>(text.size()), &status);
    std::vector<int> found;
    // The last position is the end of the text and passes the filter, so a search from inside the
    // text finds an entry.
    for (int at; (at = ubrk_next(breaks.getAlias())) != UBRK_DONE;) {
        if (!SplitsKoreanWord(text, at)) found.push_back(at);
    }
    return found;
}

}  // namespace

std::vector<TextLine> LineBreaker::Break(float width) {
    const std::u16string& text = shaped.Text();
    std::vector<TextLine> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        // An empty line between two line feeds is kept, but a line feed at the very end adds no
        // line.
        const std::size_t end = std::min(text.find(u'\n', begin), text.size());
        BreakParagraph(static_cast<int>(begin), static_cast<int>(end), width, lines);
        begin = end + 1;
    }
    return lines;
}

void LineBreaker::BreakParagraph(int begin, int end, float width, std::vector<TextLine>& lines) {
    const auto fits = [&](int upTo) { return shaped.Width(begin, Trimmed(begin, upTo).end) <= width; };
    while (!fits(end)) {
        if (opportunities.empty()) opportunities = FindOpportunities(shaped.Text());
        auto cut = std::upper_bound(opportunities.begin(), opportunities.end(), begin);
        // With no break before the end, the rest stays whole, however wide. Otherwise a later
        // entry exists, so `cut[1]` is valid. "one two three" has breaks at 4, 8 and 13; if only
        // two words fit, 8 is taken and the line is trimmed to 7.
        if (*cut >= end) break;
        while (cut[1] < end && fits(cut[1])) ++cut;
        lines.push_back(Trimmed(begin, *cut));
        begin = *cut;
    }
    lines.push_back(Trimmed(begin, end));
}

TextLine LineBreaker::Trimmed(int begin, int end) const {
    while (end > begin && u_isWhitespace(shaped.Text()[end - 1])) --end;
    return {begin, end};
}
