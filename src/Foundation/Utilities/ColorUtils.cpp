/*
 * Converts colours to and from hexadecimal text, ignoring alpha one way and making it opaque the
 * other.
 */
#include "Foundation/Utilities/ColorUtils.h"

#include <charconv>

#include "Engine/Core/Failure.h"

namespace VaskUtils {

std::string ToHexString(Color color) {
    // Clamping keeps each channel to two digits; 0.5 gives 127.5, rounded to 128, or 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color HexToColor(std::string_view hex) {
    constexpr std::size_t digits = 6;
    unsigned rgb = 0;
    if (hex.size() < digits ||
        std::from_chars(hex.data(), hex.data() + digits, rgb, 16).ptr != hex.data() + digits)
        Fail("'{}' does not start with six hexadecimal digits", hex);
    // FF8000 becomes FF8000FF.
    return Color::FromRgba(rgb << 8 | 0xFF);
}

}  // namespace VaskUtils
