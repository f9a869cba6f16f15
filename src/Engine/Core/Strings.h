#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The text without white space at either end.
std::string_view Trimmed(std::string_view text);
/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The text with every `from`, which must not be empty, replaced by `to`.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to);
/// The number that the whole text spells, whatever the machine's locale.
std::optional<double> ParseNumber(std::string_view text);
