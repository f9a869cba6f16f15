#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"

/// A convex polygon, anticlockwise, with at most `MaxCorners` corners and a real area: the only kind of
/// polygon that the solver takes.
class ConvexPiece {
public:
    static constexpr std::size_t MaxCorners = 8;

    /// The convex hull of the points, or nothing when it is a sliver, not finite or has too many corners.
    static std::optional<ConvexPiece> Around(std::span<const Vec2> points);

    std::span<const Vec2> Corners() const { return {corners, count}; }
    float Area() const;

private:
    Vec2 corners[MaxCorners];
    std::size_t count = 0;
};

/// Cuts a closed outline into convex pieces. It may be concave and may cross itself; whatever it winds
/// around is solid.
std::vector<ConvexPiece> SplitPolygon(std::span<const Vec2> outline);

/// Cuts a thin band into convex pieces. The outline runs down one side and back up the other, so that its
/// first point faces its last, its second its last but one, and so on; a closing repeat of the first point is
/// allowed. The band may twist and cross itself, and a loop stays hollow. Nearly straight runs become one
/// piece each, which is what keeps a pile of long bands cheap to solve.
std::vector<ConvexPiece> SplitBand(std::span<const Vec2> outline);

/// Where `SplitBand` cuts a band: ascending rungs from the first to the last, each piece reaching from one to
/// the next. Rung i joins the outline's point i to the point that faces it. Empty for a band with no pieces.
std::vector<std::size_t> JoinBand(std::span<const Vec2> outline);
/// The same for a band that was `earlier` cut at `earlierJoints`: a piece whose rungs are all still there,
/// unchanged, stays as it was, and only the rest is joined afresh. A band that lost its ends thus keeps the
/// pieces in between, and whatever rests on them.
std::vector<std::size_t> JoinBand(std::span<const Vec2> outline, std::span<const Vec2> earlier,
                                  std::span<const std::size_t> earlierJoints);
/// The convex pieces between consecutive joints of the band.
std::vector<ConvexPiece> BandPieces(std::span<const Vec2> outline, std::span<const std::size_t> joints);
