#pragma once

#include <string>
#include <string_view>

/// Case and number formats. A locale is a name such as "de_DE" or "pt-BR"; without one, English rules hold.
namespace TextFormat {

std::string UpperCase(std::string_view text, const std::string& locale);
/// With group separators and exactly this many decimals: 1,234.50.
std::string Grouped(double value, int decimals, const std::string& locale);
/// Without group separators, and with as few decimals as a float needs: 1234.5.
std::string General(float value, const std::string& locale);
/// A share, with the locale's percent sign and exactly this many decimals: 0.07 is 7 % in German.
std::string Percent(double share, int decimals, const std::string& locale);

}  // namespace TextFormat
