#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The text without white space at either end.
std::string_view Trimmed(std::string_view text);
/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The number that the whole text spells, whatever the machine's locale.
std::optional<double> ParseNumber(std::string_view text);
