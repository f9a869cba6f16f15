#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The sum, which stops at the ends of `int` instead of wrapping. For counters that come from a save file.
constexpr int SaturatingAdd(int counter, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(counter + amount, Limits::min(), Limits::max()));
}
