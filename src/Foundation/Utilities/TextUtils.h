#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8, and indices and distances count characters, not bytes.
namespace VaskUtils {

/// The fewest insertions, deletions and replacements that turn one text into the other.
int Levenshtein(std::string_view source, std::string_view target);
/// Only the text's decimal digits, in order.
std::string StripNonNumeric(std::string_view text);
/// A copy with one character replaced. An index outside the text raises `std::out_of_range`.
std::string SetChar(std::string_view text, int index, char character);
std::string SetLastChar(std::string_view text, char character);

}  // namespace VaskUtils
