/*
 * Builds a strip of four-vertex sections along a path, each joined by quads to the section before
 * it. Build first drops unusable points, then walks the rest with the left-hand normal of the
 * current segment, placing a mitred section at gentle turns and a round join at sharp ones.
 * Sections connect by position in the vertex buffer, so the order in which vertices are added
 * matters.
 */
#include "Engine/Render/Ribbon.h"

#include <algorithm>
#include <cmath>

namespace {

// 0.8 is a turn of about 37 degrees, where a mitre is only some 5 % longer than the plain normal.
constexpr float sharpestMitre = 0.8f;  // cosine of the turn; beyond it a join is rounded
constexpr float roundness = 0.1f;      // pixels by which an arc may fall short of the circle

// The two points must differ, or there is no direction to normalise; the spacing kept by Build
// ensures that.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    return {-along.y, along.x};
}

/// The offset that is one unit away from both of two segments with these normals.
Vec2 Mitre(Vec2 before, Vec2 after) { return (before + after) / (1 + glm::dot(before, after)); }

}  // namespace

bool Ribbon::Build(std::span<const Point> path, const Style& style, float pixelsPerUnit) {
    repeatsPerUnit = style.repeatsPerUnit;
    pixel = 1 / pixelsPerUnit;
    vertices.clear();
    indices.clear();
    // Rejects a scale that is zero, negative, infinite or not a number. The buffers are already
    // empty by then.
    if (!std::isfinite(pixel) || pixel <= 0) return false;
    const float leastStep = pixel / 20;
    points.clear();
    for (const Point& point : path) {
        // One infinite or undefined term spoils the whole sum, so a single test covers all three
        // values.
        if (!std::isfinite(point.position.x + point.position.y + point.width)) continue;
        // Measured from the last point kept, so that many tiny steps still add up to a new point.
        if (points.empty() || glm::distance(points.back().position, point.position) > leastStep)
            points.push_back(point);
    }
    if (points.size() < 2) return false;

    const size_t last = points.size() - 1;
    // Needs at least four kept points, such as a triangle whose first corner is repeated.
    const bool closed = last > 2 && glm::distance(points[0].position, points[last].position) <= leastStep;
    Vec2 normal = LeftOf(points[0].position, points[1].position);
    const Vec2 firstNormal = normal;
    const bool capped = style.roundCaps && !closed;
    // Turning half a circle anticlockwise from the left side passes behind the start; the end cap
    // starts from the right side and so passes ahead. This fan comes before the first section,
    // which the next one must directly follow.
    if (capped) AddFan(points[0], normal, Pi, normal);
    AddSection(points[0], -normal, normal, normal, false);
    for (size_t i = 1; i < last; ++i) {
        const Vec2 previous = points[i - 1].position, here = points[i].position,
                   following = points[i + 1].position;
        const Vec2 next = LeftOf(here, following);
        if (glm::dot(normal, next) > sharpestMitre) {
            const Vec2 mitre = Mitre(normal, next);
            AddSection(points[i], -mitre, mitre, glm::normalize(mitre), true);
        } else {
            // Half the shorter neighbour is the room for the inner corner, which leaves the other
            // half to the join at its far end.
            AddRoundJoin(points[i], normal, next,
                         std::min(glm::distance(previous, here), glm::distance(here, following)) / 2);
        }
        normal = next;
    }
    if (closed)
        AddRoundJoin(points[last], normal, firstNormal, 0);
    else
        AddSection(points[last], -normal, normal, normal, true);
    if (capped) AddFan(points[last], -normal, Pi, normal);
    return true;
}

void Ribbon::AddRoundJoin(const Point& point, Vec2 before, Vec2 after, float room) {
    const float turn = std::atan2(Cross(before, after), glm::dot(before, after));
    const float inside = turn > 0 ? 1 : -1;
    // Where there is room the two strips meet at the inner corner, since an overlap shows on a translucent
    // line.
    const Profile profile = ProfileOf(point);
    // The inner corner lies this far back along each strip: half a unit for a right angle and a
    // faded edge at 0.5. Near a full reversal the tangent is huge, so Mitre is not asked to divide
    // by almost zero.
    const bool meets = profile.faded * std::abs(std::tan(turn / 2)) < room;
    const Vec2 corner = meets ? Mitre(before, after) * inside : Vec2();
    const auto addEnd = [&](Vec2 normal, bool joinToLast) {
        AddSection(point, meets && inside < 0 ? corner : -normal, meets && inside > 0 ? corner : normal,
                   normal, joinToLast);
    };
    addEnd(before, true);
    // Fans only turn anticlockwise, so a left turn sweeps the right side from before to after, and
    // a right turn sweeps the left side from after to before.
    AddFan(point, inside > 0 ? -before : after, std::abs(turn), before, corner * profile.solid);
    // Added last, so that the next section joins to it and not to the fan.
    addEnd(after, false);
}

Ribbon::Profile Ribbon::ProfileOf(const Point& point) const {
    // A line thinner than a pixel stays a pixel wide and grows fainter instead.
    const float width = std::max(point.width, pixel);
    Color color = point.color;
    color.a *= std::max(point.width, 0.0f) / width;
    // The fade straddles the true edge: with a pixel of 0.01, a width of 0.05 gives 0.02 and 0.03.
    // A width of 0.0025 gives 0 and 0.01 at a quarter of the alpha.
    return {(width - pixel) / 2, (width + pixel) / 2, color};
}

void Ribbon::AddSection(const Point& point, Vec2 right, Vec2 left, Vec2 normal, bool joinToLast) {
    const auto [solid, faded, color] = ProfileOf(point);
    const std::uint32_t first = AddVertex(point, right * faded, normal, color, true);
    AddVertex(point, right * solid, normal, color, false);
    AddVertex(point, left * solid, normal, color, false);
    AddVertex(point, left * faded, normal, color, true);
    if (!joinToLast) return;
    // Pairs these four vertices with the four just before them, making three quads: fade, middle,
    // fade.
    for (std::uint32_t i = first; i < first + 3; ++i) AddQuad(i - 4, i - 3, i + 1, i);
}

void Ribbon::AddFan(const Point& point, Vec2 from, float angle, Vec2 normal, Vec2 hub) {
    const auto [solid, faded, color] = ProfileOf(point);
    constexpr float mostSteps = 32;
    // A chord over angle a falls short of radius r by about r * a * a / 8, solved here for a. At a
    // radius of 20 pixels that is 0.2, so a half circle takes 16 steps.
    const float stepAngle = std::sqrt(8 * roundness * pixel / faded);
    const int steps = static_cast<int>(std::clamp(std::ceil(angle / stepAngle), 1.0f, mostSteps));
    const std::uint32_t centre = AddVertex(point, hub, normal, color, false);
    for (int step = 0; step <= steps; ++step) {
        const float turned = angle * step / steps;
        const Vec2 direction = from * std::cos(turned) + Vec2(-from.y, from.x) * std::sin(turned);
        const std::uint32_t inner = AddVertex(point, direction * solid, normal, color, false);
        AddVertex(point, direction * faded, normal, color, true);
        if (step == 0) continue;
        indices.insert(indices.end(), {centre, inner - 2, inner});
        AddQuad(inner - 2, inner - 1, inner + 1, inner);
    }
}

std::uint32_t Ribbon::AddVertex(const Point& point, Vec2 offset, Vec2 normal, Color color, bool faded) {
    if (faded) color.a = 0;
    // Half the width away gives 0.5, which is the picture's edge; the outer half of the fade
    // reaches slightly past it.
    const float across = glm::dot(offset, normal) / std::max(point.width, pixel);
    vertices.push_back(
        {point.position + offset, {point.u + Cross(offset, normal) * repeatsPerUnit, 0.5f + across}, color});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Ribbon::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}
