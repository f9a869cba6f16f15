#pragma once

#include <optional>
#include <vector>

#include "Engine/Physics/ConvexPieces.h"

/// Maps a collider's own space into the space in which its shape is wanted.
struct Placement {
    Vec2 origin{0}, xAxis{1, 0}, yAxis{0, 1};

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
};

/// A collider's shape in terms that the solver takes. The caller sets the placement, the collider the rest.
struct ColliderShape {
    struct Circle {
        Vec2 center;
        float radius;
    };

    Placement placement;
    std::vector<ConvexPiece> pieces;
    std::optional<Circle> circle;
};
