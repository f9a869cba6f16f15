#include "Engine/Render/Ribbon.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float sharpestMitre = 0.8f;  // cosine of the turn; beyond it a join is rounded
constexpr float roundness = 0.1f;      // pixels by which an arc may fall short of the circle

Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    return {-along.y, along.x};
}

}  // namespace

void Ribbon::Draw(DrawList& list, const Texture* texture, std::span<const Point> path, bool roundCaps) {
    pixel = 1 / list.PixelsPerUnit();
    if (!std::isfinite(pixel) || pixel <= 0) return;
    const float leastStep = pixel / 20;
    points.clear();
    for (const Point& point : path) {
        if (!std::isfinite(point.position.x + point.position.y + point.width)) continue;
        if (points.empty() || glm::distance(points.back().position, point.position) > leastStep)
            points.push_back(point);
    }
    if (points.size() < 2) return;
    vertices.clear();
    indices.clear();

    const size_t last = points.size() - 1;
    const bool closed = last > 2 && glm::distance(points[0].position, points[last].position) <= leastStep;
    Vec2 normal = LeftOf(points[0].position, points[1].position);
    const Vec2 firstNormal = normal;
    if (roundCaps && !closed) AddFan(points[0], normal, Pi, normal);
    AddSection(points[0], normal, false);
    for (size_t i = 1; i <= last; ++i) {
        const Point& point = points[i];
        const Vec2 next = i < last ? LeftOf(point.position, points[i + 1].position)
                          : closed ? firstNormal
                                   : normal;
        const float cosine = glm::dot(normal, next);
        if (i < last && cosine > sharpestMitre) {
            AddSection(point, (normal + next) / (1 + cosine), true);
        } else {
            AddSection(point, normal, true);
            const float turn = std::atan2(Cross(normal, next), cosine);
            if (next != normal) AddFan(point, turn > 0 ? -normal : next, std::abs(turn), normal);
            if (i < last) AddSection(point, next, false);
        }
        normal = next;
    }
    if (roundCaps && !closed) AddFan(points[last], -normal, Pi, normal);
    list.Triangles(texture, vertices, indices);
}

Ribbon::Profile Ribbon::ProfileOf(const Point& point) const {
    // A line thinner than a pixel stays a pixel wide and grows fainter instead.
    const float width = std::max(point.width, pixel);
    Color color = point.color;
    color.a *= std::max(point.width, 0.0f) / width;
    return {(width - pixel) / 2, (width + pixel) / 2, color};
}

void Ribbon::AddSection(const Point& point, Vec2 normal, bool joinToLast) {
    const auto [solid, faded, color] = ProfileOf(point);
    const std::uint32_t first = AddVertex(point, normal * -faded, normal, color, true);
    AddVertex(point, normal * -solid, normal, color, false);
    AddVertex(point, normal * solid, normal, color, false);
    AddVertex(point, normal * faded, normal, color, true);
    if (!joinToLast) return;
    for (std::uint32_t i = first; i < first + 3; ++i) AddQuad(i - 4, i - 3, i + 1, i);
}

void Ribbon::AddFan(const Point& point, Vec2 from, float angle, Vec2 normal) {
    const auto [solid, faded, color] = ProfileOf(point);
    constexpr float mostSteps = 32;
    const float stepAngle = std::sqrt(8 * roundness * pixel / faded);
    const int steps = static_cast<int>(std::clamp(std::ceil(angle / stepAngle), 1.0f, mostSteps));
    const std::uint32_t centre = AddVertex(point, {}, normal, color, false);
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
    const float across = glm::dot(offset, normal) / glm::dot(normal, normal) / std::max(point.width, pixel);
    vertices.push_back({point.position + offset, {point.u, 0.5f + across}, color});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Ribbon::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}
