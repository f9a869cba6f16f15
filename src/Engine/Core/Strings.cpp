/*
 * Text helpers that ignore the locale. Trimmed and Split return views, so the caller's text must
 * outlive them, while Replaced builds a new string.
 */
#include "Engine/Core/Strings.h"

#include <charconv>
#include <cmath>

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // The rest is a piece even when empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Trailing characters, as in "12px", are refused. The finite check is needed because
    // from_chars also reads "inf" and "nan".
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text is not searched again: replacing "aa"
    // by "b" in "aaa" gives "ba".
    for (size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}
