/*
 * Turns styled text into runs of positioned glyphs and a table of widths. The text is split where
 * face, script, direction or emphasis changes, each run is shaped on its own, and the advances are
 * summed by character in text order. A range can thus be measured without regard to direction, and
 * VisualRuns puts a line's runs into screen order afterwards.
 */
#include "Engine/Text/Internal/ShapedText.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <numeric>

#include "Engine/Text/Internal/FontStack.h"

namespace {

/// The room that a bold letter gets, for each unit by which its edges move.
constexpr float BoldTracking = 1.4f;

// One level per UTF-16 unit, odd for right to left. Unless that direction is asked for, the first
// strong letter decides the base. A failure gives zeros, which is plain left to right.
std::vector<std::uint8_t> EmbeddingLevels(const std::u16string& text, bool rightToLeft) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), text.data(), static_cast<int>(text.size()),
                  rightToLeft ? UBIDI_RTL : UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
    if (U_FAILURE(status)) return std::vector<std::uint8_t>(text.size());
    return {levels, levels + text.size()};
}

/// Marks and joiners belong to the letter before them, and have to be shaped with it.
bool ClingsToPrevious(UChar32 character, const FontFace& face) {
    return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           ((U_GET_GC_MASK(character) & U_GC_M_MASK) && face.Has(character));
}

std::vector<TextRun> SplitIntoRuns(const StyledText& styled, const TextStyle& style) {
    const FontStack& fonts = FontStack::Named(style.font);
    const std::vector<std::uint8_t> levels = EmbeddingLevels(styled.text, style.rightToLeft);
    const int length = static_cast<int>(styled.text.size());
    std::vector<TextRun> runs;
    for (int next = 0; next < length;) {
        const int at = next;
        UChar32 character;
        U16_NEXT(styled.text, next, length, character);
        if (character == '\n') continue;

        // Line feeds belong to no run, so after one the ends do not meet and a new run begins.
        TextRun* last = !runs.empty() && runs.back().end == at ? &runs.back() : nullptr;
        if (last && ClingsToPrevious(character, *last->face)) {
            last->end = next;
            continue;
        }
        FontFace* face = &fonts.FaceFor(character);
        UErrorCode status = U_ZERO_ERROR;
        int script = uscript_getScript(character, &status);
        // Common characters such as spaces take the script before them, and a run that began with
        // them takes the first real one: "(a" can be a single Latin run.
        if (last && script == USCRIPT_COMMON) script = last->script;

        if (last && last->face == face && last->level == levels[at] &&
            last->emphasis == styled.emphasis[at] &&
            (last->script == script || last->script == USCRIPT_COMMON)) {
            last->end = next;
            last->script = script;
        } else {
            runs.push_back({at, next, face, script, levels[at], styled.emphasis[at]});
        }
    }
    return runs;
}

}  // namespace

ShapedText::ShapedText(std::string_view source, const TextStyle& style) {
    StyledText styled = ParseStyledText(source, style);
    // Must come before the text is moved out of `styled`.
    runs = SplitIntoRuns(styled, style);
    text = std::move(styled.text);
    offsets.resize(text.size() + 1);
    for (TextRun& run : runs) {
        run.glyphs = run.face->Shape(text, run.begin, run.end, run.level % 2);
        const bool tracked = run.emphasis.bold && run.script != USCRIPT_ARABIC;  // Arabic letters join
        for (ShapedGlyph& glyph : run.glyphs) {
            if (tracked && glyph.advance > 0) glyph.advance += BoldTracking * run.face->BoldGrowth();
            glyph.advance *= run.emphasis.scale;
            glyph.offset *= run.emphasis.scale;
            // Stored one place later, so that after the summing `offsets[i]` is the width before
            // character i. Advances of 0.5 and 0.6 give 0, 0.5 and 1.1; the later characters of a
            // ligature add nothing.
            offsets[glyph.cluster + 1] += glyph.advance;
        }
    }
    std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
}

std::vector<const TextRun*> ShapedText::VisualRuns(int begin, int end) const {
    std::vector<const TextRun*> logical;
    std::vector<UBiDiLevel> levels;
    for (const TextRun& run : runs) {
        // A run that only partly overlaps the range is still returned whole.
        if (run.begin >= end || run.end <= begin) continue;
        logical.push_back(&run);
        levels.push_back(run.level);
    }
    std::vector<std::int32_t> order(levels.size());
    // Levels 0, 1, 1, 0 give the order 0, 2, 1, 3.
    ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());
    std::vector<const TextRun*> visual;
    for (const int index : order) visual.push_back(logical[index]);
    return visual;
}
