/*
 * Splits marked-up UTF-8 into plain UTF-16 and one emphasis for each code unit. The parser eats
 * the input from the front, offers bracketed stretches to a stack of open tags, and copies
 * whatever the stack turns down into the text under the emphasis then on top. A tag still open at
 * the end holds to the end.
 */
#include "Engine/Text/Internal/StyledText.h"

#include <unicode/unistr.h>

#include <charconv>

namespace {

std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    // Parsing stops at the first bad character without an error, so "12x" is refused only because
    // the end is compared too. Empty and overflowing input sets the error.
    if (error != std::errc() || end != digits.end()) return std::nullopt;
    return value;
}

/// `emphasis` as an opening tag changes it; none when it is no such tag.
std::optional<Emphasis> Opened(std::string_view name, std::string_view value, Emphasis emphasis) {
    if (name == "b" && value.empty()) {
        emphasis.bold = true;
    } else if (name == "u" && value.empty()) {
        emphasis.underline = true;
    } else if (name == "color" && value.starts_with('#') && (value.size() == 7 || value.size() == 9)) {
        const auto number = ParseNumber(value.substr(1), 16);
        if (!number) return std::nullopt;
        // Six digits are opaque: ff8000 becomes 0xFF8000FF.
        emphasis.colour = value.size() == 7 ? *number << 8 | 0xFF : *number;
    } else if (name == "size" && value.ends_with('%')) {
        const auto percent = ParseNumber(value.substr(0, value.size() - 1), 10);
        // A missing number and 0% are both refused. A size replaces the enclosing one rather than
        // multiplying it: 150% within 200% gives 1.5.
        if (percent.value_or(0) == 0) return std::nullopt;
        emphasis.scale = static_cast<float>(*percent) / 100;
    } else {
        return std::nullopt;
    }
    return emphasis;
}

class OpenTags {
public:
    explicit OpenTags(const Emphasis& base) : base(base) {}

    const Emphasis& Current() const { return open.empty() ? base : open.back().second; }

    /// Acts on what stood between angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) {
            // Only the innermost tag can be closed: in "<b><u></b>" the last tag stays as text.
            if (open.empty() || open.back().first != tag.substr(1)) return false;
            open.pop_back();
            return true;
        }
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const auto emphasis = Opened(name, equals == tag.npos ? "" : tag.substr(equals + 1), Current());
        if (emphasis) open.emplace_back(name, *emphasis);
        return emphasis.has_value();
    }

private:
    Emphasis base;
    // Each entry holds the whole emphasis, so closing a tag just drops it. The names are views
    // into the parsed text, which must outlive them.
    std::vector<std::pair<std::string_view, Emphasis>> open;
};

}  // namespace

StyledText ParseStyledText(std::string_view text, const TextStyle& style) {
    StyledText styled;
    OpenTags tags({.bold = style.bold, .underline = style.underline});
    while (!text.empty()) {
        if (style.rich && text.front() == '<') {
            const std::size_t close = text.find('>');
            if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
        }
        // The search skips the first byte, so a refused '<' is taken as text and every pass makes
        // progress.
        const std::string_view piece = text.substr(0, text.find('<', 1));
        const auto decoded = icu::UnicodeString::fromUTF8(piece);
        styled.text.append(decoded.getBuffer(), decoded.length());
        styled.emphasis.resize(styled.text.size(), tags.Current());
        text.remove_prefix(piece.size());
    }
    return styled;
}
