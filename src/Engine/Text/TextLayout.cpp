#include "Engine/Text/TextLayout.h"

#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Text/Internal/LineBreaker.h"
#include "Engine/Text/Internal/ShapedText.h"

namespace {

// Every font is set on the same measures, in ems, so that a text stays put when its language changes.
// They centre a capital letter in a line one em high.
constexpr float Ascent = 0.84f;
constexpr float Descent = 0.16f;
constexpr float Leading = 0.2f;
constexpr float TallScriptLeading = 0.42f;  // Arabic and Thai stack marks above and below their letters
constexpr float UnderlineTop = -0.1f;
constexpr float UnderlineBottom = -0.17f;

constexpr float ShrinkStep = 0.96f;
// A last line narrower than this share of the one above it reads as left behind: the text rather shrinks
// this far to take a line fewer, or else shares its words out evenly over its lines.
constexpr float OrphanShare = 1.0f / 3;
constexpr float OrphanShrink = 0.8f;
constexpr int BalanceSteps = 12;
constexpr float FitTolerance = 1.001f;  // a box made to a text's extent must hold that text
constexpr float Unlimited = std::numeric_limits<float>::infinity();

struct SetLine {
    TextLine range;
    std::vector<const TextRun*> runs;
    float baseline;  // below the top of the block
};

/// Lines stacked on one another, measured in ems.
struct Block {
    std::vector<SetLine> lines;
    glm::vec2 extent{0, 0};
};

Block Stack(const ShapedText& shaped, const std::vector<TextLine>& lines, float lineSpacing) {
    Block block;
    for (const TextLine& line : lines) {
        std::vector<const TextRun*> runs = shaped.VisualRuns(line.begin, line.end);
        float scale = runs.empty() ? 1 : 0;
        float leading = Leading;
        for (const TextRun* run : runs) {
            scale = std::max(scale, run->emphasis.scale);
            if (run->script == USCRIPT_ARABIC || run->script == USCRIPT_THAI) leading = TallScriptLeading;
        }
        if (!block.lines.empty()) block.extent.y += ((1 + leading) * lineSpacing - 1) * scale;
        const float baseline = block.extent.y + Ascent * scale;
        block.extent = {std::max(block.extent.x, shaped.Width(line.begin, line.end)),
                        baseline + Descent * scale};
        block.lines.push_back({line, std::move(runs), baseline});
    }
    return block;
}

void Place(const SetLine& line, glm::vec2 pen, TextLayout& layout) {
    for (const TextRun* run : line.runs) {
        const Emphasis& emphasis = run->emphasis;
        const float size = layout.size * emphasis.scale;
        const float left = pen.x;
        for (const ShapedGlyph& glyph : run->glyphs) {
            if (glyph.cluster < line.range.begin || glyph.cluster >= line.range.end) continue;
            layout.glyphs.push_back({run->face, glyph.index, pen + glyph.offset * layout.size, size,
                                     emphasis.bold, emphasis.colour});
            layout.lacksGlyph |= glyph.index == 0;
            pen.x += glyph.advance * layout.size;
        }
        if (emphasis.underline) {
            layout.underlines.push_back({{left, pen.y + UnderlineBottom * size},
                                         {pen.x, pen.y + UnderlineTop * size},
                                         emphasis.colour});
        }
    }
}

bool EndsInOrphan(const ShapedText& shaped, const Block& block) {
    if (block.lines.size() < 2) return false;
    const TextLine& last = block.lines.back().range;
    if (shaped.Text()[last.begin - 1] == u'\n') return false;  // a paragraph of its own, as written
    const TextLine& above = block.lines[block.lines.size() - 2].range;
    return shaped.Width(last.begin, last.end) < OrphanShare * shaped.Width(above.begin, above.end);
}

bool Fits(const Block& block, float size, glm::vec2 limit) {
    return block.extent.x * size <= limit.x && block.extent.y * size <= limit.y;
}

/// The narrowest measure, in ems, that sets the text on no more lines than `width` does.
float BalancedWidth(LineBreaker& breaker, float width, std::size_t lineCount) {
    float low = 0, high = width;
    for (int step = 0; step < BalanceSteps; ++step) {
        const float middle = (low + high) / 2;
        (breaker.Break(middle).size() <= lineCount ? high : low) = middle;
    }
    return high;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, glm::vec2 box) {
    TextLayout layout;
    layout.size = style.size;
    if (text.empty() || !(style.size > 0)) return layout;

    const ShapedText shaped(text, style);
    LineBreaker breaker(shaped);
    const glm::vec2 limit =
        FitTolerance * glm::vec2(box.x > 0 ? box.x : Unlimited, box.y > 0 ? box.y : Unlimited);
    Block block;
    for (;;) {
        block =
            Stack(shaped, breaker.Break(style.wrap ? limit.x / layout.size : Unlimited), style.lineSpacing);
        layout.extent = block.extent * layout.size;
        layout.clipped = layout.extent.x > limit.x || layout.extent.y > limit.y;
        if (!layout.clipped || style.minSize <= 0 || layout.size <= style.minSize) break;
        layout.size = std::max(style.minSize, layout.size * ShrinkStep);
    }

    if (style.wrap && std::isfinite(limit.x) && !layout.clipped && EndsInOrphan(shaped, block)) {
        const float floor = std::max(style.minSize, layout.size * OrphanShrink);
        bool shrunk = false;
        for (float size = layout.size * ShrinkStep; style.minSize > 0 && size >= floor; size *= ShrinkStep) {
            Block smaller = Stack(shaped, breaker.Break(limit.x / size), style.lineSpacing);
            if (smaller.lines.size() < block.lines.size() && Fits(smaller, size, limit)) {
                block = std::move(smaller);
                layout.size = size;
                shrunk = true;
                break;
            }
        }
        if (!shrunk) {
            const float width = BalancedWidth(breaker, limit.x / layout.size, block.lines.size());
            Block balanced = Stack(shaped, breaker.Break(width), style.lineSpacing);
            if (Fits(balanced, layout.size, limit)) block = std::move(balanced);
        }
        layout.extent = block.extent * layout.size;
    }

    layout.lineCount = static_cast<int>(block.lines.size());
    const float top = (box.y - layout.extent.y) * style.alignment.y + layout.extent.y;
    for (const SetLine& line : block.lines) {
        const float width = shaped.Width(line.range.begin, line.range.end) * layout.size;
        Place(line, {(box.x - width) * style.alignment.x, top - line.baseline * layout.size}, layout);
    }
    return layout;
}
