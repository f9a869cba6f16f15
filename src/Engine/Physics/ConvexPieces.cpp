/*
 * Cuts outlines into convex pieces small enough for the solver. A general polygon is swept from
 * left to right: its edges are cut into columns in which none cross, each column is filled by
 * winding number, and neighbouring trapeziums are merged while they stay convex. A thin band is
 * instead treated as a ladder of rungs, and its joints, the rungs at which pieces meet, are chosen
 * separately from making the pieces, so that a changed band can keep earlier ones. Both ways end
 * in ConvexPiece::Around, which refuses what is too small or too flat.
 */
#include "Engine/Physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float WeldDistance = 0.002f;  // corners closer than this are one corner
constexpr float MinArea = 1e-5f;
// How far a band's side may stray from the straight edge of the piece that covers it.
constexpr float StraightTolerance = 0.005f;

// Twice the signed area of the triangle, positive for a left turn: (0, 0), (1, 0), (1, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - a); }

bool Finite(std::span<const Vec2> points) {
    return std::all_of(points.begin(), points.end(),
                       [](Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); });
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    return glm::distance(point, NearestOnSegment(point, from, to));
}

// Builds the hull counterclockwise from the leftmost point: the first pass makes the lower side,
// the second runs over the reversed points and makes the upper. Points on a straight edge are
// dropped. There must be at least one point.
std::vector<Vec2> Hull(std::span<const Vec2> points) {
    std::vector<Vec2> sorted(points.begin(), points.end());
    std::sort(sorted.begin(), sorted.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull;
    hull.reserve(sorted.size() + 1);
    for (int side = 0; side < 2; ++side) {
        const std::size_t start = hull.size();
        for (Vec2 point : sorted) {
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of this side is the first of the other, and would be there twice.
        hull.pop_back();
        std::reverse(sorted.begin(), sorted.end());
    }
    return hull;
}

/// Drops corners that barely stand out: the edges beside them would have unreliable normals.
void DropFlatCorners(std::vector<Vec2>& hull) {
    for (std::size_t i = 0; hull.size() >= 3 && i < hull.size();) {
        const Vec2 before = hull[(i + hull.size() - 1) % hull.size()];
        if (DistanceToSegment(hull[i], before, hull[(i + 1) % hull.size()]) < WeldDistance) {
            hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(i));
            // Removing a corner changes the edges of its neighbours, so corners that passed before
            // are tested again.
            i = 0;
        } else {
            ++i;
        }
    }
}

void Append(std::vector<ConvexPiece>& pieces, std::span<const Vec2> points) {
    if (const auto piece = ConvexPiece::Around(points)) pieces.push_back(*piece);
}

// A slanted or level edge, stored left to right whichever way the outline runs. `winding` keeps
// that direction: 1 for rightwards, -1 for leftwards. The ends must differ in x, or HeightAt would
// divide by zero.
struct Edge {
    Vec2 left, right;
    int winding;

    float HeightAt(float x) const { return glm::mix(left.y, right.y, (x - left.x) / (right.x - left.x)); }
};

std::vector<Edge> SlopingEdges(std::span<const Vec2> outline) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Vertical edges are left out: they lie on a cut, and bound nothing between two cuts.
        if (a.x != b.x) edges.push_back(a.x < b.x ? Edge{a, b, 1} : Edge{b, a, -1});
    }
    return edges;
}

/// Every x at which an edge ends or two edges cross, ascending. Between two cuts the edges keep their order.
std::vector<float> Cuts(const std::vector<Edge>& edges) {
    std::vector<float> cuts;
    for (auto a = edges.begin(); a != edges.end(); ++a) {
        cuts.insert(cuts.end(), {a->left.x, a->right.x});
        for (auto b = edges.begin(); b != a; ++b) {
            const float from = std::max(a->left.x, b->left.x), to = std::min(a->right.x, b->right.x);
            if (from >= to) continue;
            const float gapFrom = a->HeightAt(from) - b->HeightAt(from);
            const float gapTo = a->HeightAt(to) - b->HeightAt(to);
            // Gaps of opposite sign mean a crossing, placed in proportion: gaps of 1 and -3 put it
            // a quarter of the way along. A gap of zero at either end needs no new cut, since that
            // x is the end of an edge already.
            if (gapFrom * gapTo < 0) cuts.push_back(glm::mix(from, to, gapFrom / (gapFrom - gapTo)));
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

/// A convex region that grows to the right, one trapezium at a time.
struct Strip {
    std::vector<Vec2> floor, ceiling;

    // Floor and ceiling both run left to right, so this is no outline. It serves because the hull
    // is taken of the points, whatever their order.
    std::vector<Vec2> Points() const {
        std::vector<Vec2> points = floor;
        points.insert(points.end(), ceiling.begin(), ceiling.end());
        return points;
    }

    /// This strip followed by the trapezium, when they meet flush and make one convex piece.
    std::optional<Strip> Joined(const Strip& next) const {
        const auto continues = [](const std::vector<Vec2>& side, const std::vector<Vec2>& more,
                                  float inwards) {
            const Vec2 before = side[side.size() - 2], joint = side.back();
            // Going right, a convex floor may only bend up and a convex ceiling only down, hence
            // the sign in `inwards`. A bend the wrong way is let through when it is slighter than
            // half the weld distance.
            return glm::distance(joint, more.front()) < WeldDistance &&
                   (Turn(before, joint, more.back()) * inwards >= 0 ||
                    DistanceToSegment(joint, before, more.back()) < WeldDistance / 2);
        };
        if (!continues(floor, next.floor, 1) || !continues(ceiling, next.ceiling, -1)) return std::nullopt;
        Strip joined = *this;
        joined.floor.push_back(next.floor.back());
        joined.ceiling.push_back(next.ceiling.back());
        // Also keeps a strip from growing past the corners that one piece can hold; it then ends
        // here and a new one starts.
        if (!ConvexPiece::Around(joined.Points())) return std::nullopt;
        return joined;
    }
};

std::vector<Strip> SolidBetween(std::vector<Edge> edges, float from, float to) {
    // Every edge end is a cut, so an edge either spans the whole column or lies outside it.
    std::erase_if(edges, [&](const Edge& edge) { return edge.left.x > from || edge.right.x < to; });
    std::sort(edges.begin(), edges.end(), [middle = (from + to) / 2](const Edge& a, const Edge& b) {
        return a.HeightAt(middle) < b.HeightAt(middle);
    });
    std::vector<Strip> strips;
    int winding = 0;
    for (const Edge& edge : edges) {
        const std::vector<Vec2> side{{from, edge.HeightAt(from)}, {to, edge.HeightAt(to)}};
        // A region opens where the winding leaves zero and closes where it returns. Edges of 1, 1,
        // -1, -1 from the bottom up give one strip from the first to the fourth, so parts that an
        // outline covers twice in the same direction stay solid and are not doubled.
        if (winding == 0) strips.push_back({side, side});
        winding += edge.winding;
        if (winding == 0) strips.back().ceiling = side;
    }
    return strips;
}

/// A band's rungs: each joins a point of one side to the point facing it on the other.
struct Rungs {
    std::span<const Vec2> outline;

    std::size_t Count() const { return outline.size() / 2; }
    Vec2 Side(std::size_t rung) const { return outline[rung]; }
    Vec2 Facing(std::size_t rung) const { return outline[2 * Count() - 1 - rung]; }
    bool Same(std::size_t rung, const Rungs& other, std::size_t otherRung) const {
        return Side(rung) == other.Side(otherRung) && Facing(rung) == other.Facing(otherRung);
    }
};

/// Joins the rungs `first` to `last` of a band, splitting where its sides stray furthest from straight, and
/// adds the joints after `first` up to `last`.
void CoverRungs(const Rungs& rungs, std::size_t first, std::size_t last, std::vector<std::size_t>& joints) {
    float furthest = StraightTolerance;
    // `bend` stays at `first` when no rung strays too far, and one piece then covers the run.
    // Otherwise it lies strictly between the two ends, so both halves are shorter and the
    // recursion ends.
    std::size_t bend = first;
    for (std::size_t rung = first + 1; rung < last; ++rung) {
        const float stray =
            std::max(DistanceToSegment(rungs.Side(rung), rungs.Side(first), rungs.Side(last)),
                     DistanceToSegment(rungs.Facing(rung), rungs.Facing(first), rungs.Facing(last)));
        if (stray > furthest) {
            furthest = stray;
            bend = rung;
        }
    }
    if (bend == first) {
        joints.push_back(last);
    } else {
        CoverRungs(rungs, first, bend, joints);
        CoverRungs(rungs, bend, last, joints);
    }
}

bool Joinable(std::span<const Vec2> outline) { return outline.size() / 2 >= 2 && Finite(outline); }

}  // namespace

// Gives nothing for fewer than three points, numbers that are not finite, a hull that is nearly a
// line, too many corners, or too small an area. Callers take that as no piece, not as an error.
std::optional<ConvexPiece> ConvexPiece::Around(std::span<const Vec2> points) {
    if (points.size() < 3 || !Finite(points)) return std::nullopt;
    std::vector<Vec2> hull = Hull(points);
    DropFlatCorners(hull);
    if (hull.size() < 3 || hull.size() > MaxCorners) return std::nullopt;
    ConvexPiece piece;
    piece.count = hull.size();
    std::copy(hull.begin(), hull.end(), piece.corners);
    if (piece.Area() < MinArea) return std::nullopt;
    return piece;
}

float ConvexPiece::Area() const {
    float twice = 0;
    // A fan of triangles from the first corner, which adds up to the area because the corners are
    // convex and counterclockwise.
    for (std::size_t i = 2; i < count; ++i) twice += Turn(corners[0], corners[i - 1], corners[i]);
    return twice / 2;
}

std::vector<ConvexPiece> SplitPolygon(std::span<const Vec2> outline) {
    std::vector<ConvexPiece> pieces;
    if (!Finite(outline)) return pieces;
    const std::vector<Edge> edges = SlopingEdges(outline);
    const std::vector<float> cuts = Cuts(edges);
    std::vector<Strip> growing;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        std::vector<Strip> next = SolidBetween(edges, cuts[i - 1], cuts[i]);
        for (Strip& strip : next) {
            // Looks for a strip of the column before that this one carries on. It is removed once
            // used, so no two strips can extend the same one.
            for (auto earlier = growing.begin(); earlier != growing.end(); ++earlier) {
                if (auto joined = earlier->Joined(strip)) {
                    strip = std::move(*joined);
                    growing.erase(earlier);
                    break;
                }
            }
        }
        // Whatever is left found no continuation in this column and is finished.
        for (const Strip& ended : growing) Append(pieces, ended.Points());
        growing = std::move(next);
    }
    for (const Strip& ended : growing) Append(pieces, ended.Points());
    return pieces;
}

// Joints start with rung 0 and end with the last rung, ascending; an outline with fewer than two
// rungs has none.
std::vector<std::size_t> JoinBand(std::span<const Vec2> outline) {
    if (!Joinable(outline)) return {};
    std::vector<std::size_t> joints{0};
    CoverRungs({outline}, 0, outline.size() / 2 - 1, joints);
    return joints;
}

std::vector<std::size_t> JoinBand(std::span<const Vec2> outline, std::span<const Vec2> earlier,
                                  std::span<const std::size_t> earlierJoints) {
    if (!Joinable(outline)) return {};
    const Rungs now{outline}, before{earlier};
    // What is left of a cut band is one run of its rungs, shifted alike: a rung in the middle finds how far.
    const std::size_t middle = now.Count() / 2;
    std::size_t found = 0;
    while (found < before.Count() && !now.Same(middle, before, found)) ++found;
    if (found == before.Count() || earlierJoints.size() < 2) return JoinBand(outline);
    // Say an earlier band of 10 rungs with joints 0, 5, 9 has lost its first 4. Of the 6 left, the
    // middle one, 3, was rung 7, so the shift is 4. The piece 0 to 5 would start at -4 and is
    // skipped; 5 to 9 becomes 1 to 5 and is kept. The gap before it is covered anew, giving joints
    // 0, 1, 5.
    const std::ptrdiff_t shift = std::ptrdiff_t(found) - std::ptrdiff_t(middle);

    std::vector<std::size_t> joints{0};
    for (std::size_t i = 1; i < earlierJoints.size(); ++i) {
        const std::ptrdiff_t first = std::ptrdiff_t(earlierJoints[i - 1]) - shift;
        const std::ptrdiff_t last = std::ptrdiff_t(earlierJoints[i]) - shift;
        if (first < std::ptrdiff_t(joints.back()) || last >= std::ptrdiff_t(now.Count()) ||
            earlierJoints[i] >= before.Count())
            continue;
        bool kept = true;
        // All rungs of the piece are compared, not just its ends, since the band may have bent in
        // between. The match is exact, so even a slight move gives the piece up.
        for (std::ptrdiff_t rung = first; kept && rung <= last; ++rung)
            kept = now.Same(std::size_t(rung), before, std::size_t(rung + shift));
        if (!kept) continue;
        if (std::size_t(first) > joints.back()) CoverRungs(now, joints.back(), std::size_t(first), joints);
        joints.push_back(std::size_t(last));
    }
    // Covers what lies beyond the last piece kept, or the whole band if none was.
    if (joints.back() + 1 < now.Count()) CoverRungs(now, joints.back(), now.Count() - 1, joints);
    return joints;
}

// Fills only the quadrilaterals between neighbouring joints, which is why a loop in the band stays
// hollow, where SplitPolygon would fill it.
std::vector<ConvexPiece> BandPieces(std::span<const Vec2> outline, std::span<const std::size_t> joints) {
    std::vector<ConvexPiece> pieces;
    const Rungs rungs{outline};
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const std::size_t first = joints[i - 1], last = joints[i];
        if (last >= rungs.Count()) break;
        // Goes once around the piece. Its neighbour uses the same rung, so the two meet without a
        // gap.
        const Vec2 corners[] = {rungs.Side(first), rungs.Side(last), rungs.Facing(last), rungs.Facing(first)};
        Append(pieces, corners);
    }
    return pieces;
}

std::vector<ConvexPiece> SplitBand(std::span<const Vec2> outline) {
    return BandPieces(outline, JoinBand(outline));
}
