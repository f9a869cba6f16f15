#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace VaskUtils {

inline Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
/// Red, green and blue as six upper-case hexadecimal digits, such as FF8000.
std::string ToHexString(Color color);
/// The opaque colour that the first six characters spell. Fails unless they are hexadecimal digits.
Color HexToColor(std::string_view hex);

}  // namespace VaskUtils
