#pragma once

#include <array>

#include "Engine/Core/Math.h"

/// Upright boxes around points.
namespace Bounds {

/// The box around no points.
inline constexpr Rect none{{Infinity, Infinity}, {-Infinity, -Infinity}};

inline void Grow(Rect& bounds, Vec2 point, float radius = 0) {
    bounds.min = glm::min(bounds.min, point - radius);
    bounds.max = glm::max(bounds.max, point + radius);
}

inline std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

}  // namespace Bounds
