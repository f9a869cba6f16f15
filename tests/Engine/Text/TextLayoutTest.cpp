/*
 * Lays out short texts and checks the glyphs, line counts, sizes and positions that come back,
 * then checks locale-dependent number and case formatting. Expected widths are not written as
 * numbers: a test measures a sample text without a box and uses its extent as the box width.
 * Expected glyph orders likewise come from laying out the pieces separately, so the tests do not
 * depend on the exact measures of a font.
 */
#include "Engine/Text/TextLayout.h"

#include <gtest/gtest.h>

#include <limits>

#include "Engine/Text/TextFormat.h"

namespace {

// A zero in the box sets no limit in that direction, so nothing wraps, shrinks or is clipped here.
TextLayout Unboxed(std::string_view text, const TextStyle& style = {}) {
    return LayOutText(text, style, {0, 0});
}

std::vector<unsigned> GlyphsOf(std::string_view text, const TextStyle& style = {}) {
    std::vector<unsigned> indices;
    for (const PlacedGlyph& glyph : Unboxed(text, style).glyphs) indices.push_back(glyph.index);
    return indices;
}

// Each piece is shaped on its own, so letters do not join across the borders. The pieces are given
// from left to right as they appear, not as they are read.
std::vector<unsigned> Joined(std::initializer_list<std::string_view> pieces) {
    std::vector<unsigned> indices;
    for (const auto piece : pieces) {
        for (const unsigned index : GlyphsOf(piece)) indices.push_back(index);
    }
    return indices;
}

}  // namespace

TEST(TextLayout, FindsAFontForEveryScriptAndReportsWhatNoneHas) {
    for (const char* text : {"Größe für Ação, ¿sí?", "Уровень 1", "المستوى ١،", "ด่านที่ 1", "关卡，完成！",
                             "關卡", "レベルをクリア。", "레벨 완료", "★ × …"}) {
        const TextLayout layout = Unboxed(text);
        EXPECT_FALSE(layout.glyphs.empty() || layout.lacksGlyph) << text;
    }
    EXPECT_TRUE(Unboxed("a\U0010FFFD").lacksGlyph);
    // Each of the two invalid bytes still gets a glyph: 7 for "broken " and 2 more make 9.
    EXPECT_EQ(Unboxed("broken \xFF\xC3").glyphs.size(), 9u);
}

TEST(TextLayout, JoinsArabicAndOrdersMixedDirections) {
    EXPECT_NE(GlyphsOf("عع"), Joined({"ع", "ع"}));
    // A tag between two letters must not stop them from joining. In the lines below, the digits
    // keep their own order but stand left of the Arabic word, and a right-to-left base moves the
    // exclamation mark to the left.
    EXPECT_EQ(GlyphsOf("ع<color=#ff0000>ع</color>", {.rich = true}), GlyphsOf("عع"));
    EXPECT_EQ(GlyphsOf("المستوى12"), Joined({"12", "المستوى"}));
    EXPECT_EQ(GlyphsOf("Go!", {.rightToLeft = true}), Joined({"!", "Go"}));
}

TEST(TextLayout, WrapsWhereTheLanguageAllows) {
    // The box is as wide as `widestLine`. An empty line counts, hence 3 for "one\n\ntwo". Korean
    // breaks at spaces only: a break inside the middle word would need 2 lines instead of 3.
    const struct {
        const char *text, *widestLine;
        int lines;
    } cases[] = {
        {"one two one two one", "one two", 3},
        {"one\n\ntwo", "one two", 3},
        {"画一条线吧", "画一", 3},
        {"画一。", "画一", 2},          // the full stop takes a character down with it
        {"วาดเส้นวาดเส้น", "วาดเส้น", 2},  // no spaces between Thai words
        {"가나 가나다 가나", "가나 가나", 3},
    };
    for (const auto& [text, widestLine, lines] : cases) {
        const TextLayout layout = LayOutText(text, {}, {Unboxed(widestLine).extent.x, 0});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_FALSE(layout.clipped) << text;
    }
}

/// Glyphs on each line, from the top.
std::vector<int> GlyphsPerLine(const TextLayout& layout) {
    std::vector<int> counts;
    // Starting at infinity makes the first glyph open a line, so counts.back() is valid from then
    // on. Y points up, so a baseline more than 1 lower means a new line. An empty line would get
    // no entry.
    float baseline = std::numeric_limits<float>::infinity();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.origin.y < baseline - 1) counts.push_back(0);
        baseline = std::min(baseline, glyph.origin.y);
        ++counts.back();
    }
    return counts;
}

TEST(TextLayout, LeavesNoWordAloneOnItsLastLine) {
    const struct {
        const char *text, *fits;  // a box as wide as `fits` would leave the text's end alone
        float minSize;
        std::vector<int> lines;
    } cases[] = {
        {"いつものえんぴつ", "いつものえんぴ", 40, {8}},    // a little smaller, on one line
        {"いつものえんぴつ", "いつものえんぴ", 0, {4, 4}},  // or shared out, when it may not shrink
        {"Draw a line to the flag", "Draw a line to the", 0, {11, 11}},   // spaces count as glyphs
        {"Draw a line to the flag", "Draw a line to the", 40, {11, 11}},  // too far to shrink
        {"Draw a line\nto it", "Draw a line", 0, {11, 5}},                // as written
        {"画一条线吧", "画一", 0, {2, 2, 1}},                             // nothing better fits
    };
    // The space at a break gets no glyph: the 23 characters of "Draw a line to the flag" become 11
    // and 11.
    for (const auto& [text, fits, minSize, lines] : cases) {
        const TextLayout layout = LayOutText(text, {.minSize = minSize}, {Unboxed(fits).extent.x, 0});
        EXPECT_EQ(GlyphsPerLine(layout), lines) << text << " " << minSize;
        EXPECT_EQ(layout.lineCount, static_cast<int>(lines.size())) << text;
        EXPECT_FALSE(layout.clipped) << text;
    }
}

TEST(TextLayout, ShrinksUntilItFitsAndOtherwiseSaysSo) {
    const glm::vec2 box{200, 60};
    const TextLayout shrunk = LayOutText("Einstellungen ändern", {.size = 60, .minSize = 10}, box);
    EXPECT_FALSE(shrunk.clipped);
    EXPECT_LE(shrunk.extent.x, box.x);
    EXPECT_LE(shrunk.extent.y, box.y);
    // Without a minimum size nothing shrinks, so being clipped at 6% more shows that the size
    // found was close to the largest that fits.
    EXPECT_TRUE(LayOutText("Einstellungen ändern", {.size = shrunk.size * 1.06f}, box).clipped);

    const TextLayout tooLong = LayOutText("Einstellungen", {.size = 60, .minSize = 50}, box);
    EXPECT_TRUE(tooLong.clipped);
    EXPECT_EQ(tooLong.size, 50);
    EXPECT_EQ(tooLong.lineCount, 1);
    EXPECT_EQ(LayOutText("OK", {.size = 60, .minSize = 10}, box).size, 60);
}

TEST(TextLayout, AlignsInItsBox) {
    const glm::vec2 box{400, 300};
    const TextLayout low = LayOutText("Ink  ", {.alignment = {0, 0}}, box);
    const TextLayout high = LayOutText("Ink  ", {.alignment = {1, 1}}, box);
    EXPECT_EQ(low.glyphs[0].origin.x, 0);
    // The two trailing spaces do not count, so the visible word ends exactly at the right edge.
    EXPECT_NEAR(high.glyphs[0].origin.x, box.x - Unboxed("Ink").extent.x, 0.01);
    EXPECT_NEAR(high.glyphs[0].origin.y - low.glyphs[0].origin.y, box.y - low.extent.y, 0.01);
}

TEST(TextLayout, AppliesNestedTagsAndShowsWhatIsNoTag) {
    const TextStyle rich{.size = 40, .rich = true};
    const TextLayout layout = Unboxed("a<color=#e5484d>b<size=150%><b><u>c</u></b></size></color>d", rich);
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.glyphs[1].colour, 0xE5484DFFu);
    EXPECT_EQ(layout.glyphs[2].colour, 0xE5484DFFu);
    EXPECT_TRUE(layout.glyphs[2].bold);
    EXPECT_EQ(layout.glyphs[2].size, 60);
    EXPECT_EQ(layout.underlines.size(), 1u);
    // A colour of 0 means that no tag has set one, as for the "d" after all tags have closed.
    EXPECT_FALSE(layout.glyphs[3].colour || layout.glyphs[3].bold);

    for (const char* text : {"1 < 2 > 0", "</b>", "<color=#xyzxyz>", "<size=0%>", "<b"}) {
        EXPECT_EQ(GlyphsOf(text, rich), GlyphsOf(text)) << text;
    }
    EXPECT_EQ(GlyphsOf("<b>").size(), 3u);
}

TEST(TextFormat, FollowsTheLocale) {
    EXPECT_EQ(TextFormat::UpperCase("Größe уровня", "de"), "GRÖSSE УРОВНЯ");
    EXPECT_EQ(TextFormat::UpperCase("i", "tr_TR"), "İ");
    EXPECT_EQ(TextFormat::Grouped(1234.5, 2, "de_DE"), "1.234,50");
    EXPECT_EQ(TextFormat::Grouped(1234, 0, "C"), "1,234");
    // The float is written with the digits that identify it, not as 1234.0999, and without
    // grouping.
    EXPECT_EQ(TextFormat::General(1234.1f, "pt-BR"), "1234,1");
    EXPECT_EQ(TextFormat::Percent(0.07, 0, "en"), "7%");
    EXPECT_EQ(TextFormat::Percent(0.5, 1, "de"), "50,0\u00A0%");
    EXPECT_EQ(TextFormat::Percent(0.07, 0, "ar"), "7\u200E%\u200E");  // the sign stays after the number
}
