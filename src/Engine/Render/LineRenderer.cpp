/*
 * Holds a line's points and turns them into a flat path. `WorldPath` gives it in world units;
 * `PosedPath` leaves it in the object's units when the object's matrix allows, and hands that
 * matrix back in `pose`. A loop is closed by repeating the first point at the end.
 */
#include "Engine/Render/LineRenderer.h"

#include <cmath>

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Inherit<PathRenderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("loop", &LineRenderer::loop);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) Fail("A line cannot have {} points", count);
    points.resize(count);
}

// The index is compared while still signed, so that -1 fails instead of becoming a huge size_t.
size_t LineRenderer::Checked(int index) const {
    if (index < 0 || index >= PositionCount())
        Fail("A line of {} points has no point {}", points.size(), index);
    return index;
}

Vec3 LineRenderer::Position(int index) const { return points[Checked(index)]; }

void LineRenderer::SetPosition(int index, Vec3 position) { points[Checked(index)] = position; }

// The closing stretch of a loop is not counted: (0, 0), (3, 0), (3, 4) gives 7, not 12.
float LineRenderer::Length() const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

std::vector<Vec2> LineRenderer::WorldPath() const {
    std::vector<Vec2> path;
    path.reserve(points.size() + 1);
    for (Vec3 point : points) path.emplace_back(worldSpace ? point : Owner().ToWorld(point));
    if (loop && !path.empty()) path.push_back(path.front());
    return path;
}

namespace {

/// Whether the matrix only turns about z and shifts, within what rounding leaves.
bool TurnsAndShifts(const Mat4& matrix) {
    constexpr float slack = 1e-4f;
    // The x and y axes need unit length and a right angle between them, and must not mix with z. A
    // scale of 1.01 is off by 0.01, more than the slack, and so fails.
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    return std::abs(glm::length(x) - 1) < slack && std::abs(glm::length(y) - 1) < slack &&
           std::abs(glm::dot(x, y)) < slack && std::abs(x.z) + std::abs(y.z) < slack &&
           std::abs(z.x) + std::abs(z.y) < slack && matrix[0].w == 0 && matrix[1].w == 0;
}

}  // namespace

std::vector<Vec2> LineRenderer::PosedPath(Mat4& pose) const {
    // In its object's units, a line that falls and tumbles keeps its band.
    if (worldSpace || !TurnsAndShifts(Owner().WorldMatrix())) return PathRenderer::PosedPath(pose);
    pose = Owner().WorldMatrix();
    std::vector<Vec2> path;
    path.reserve(points.size() + 1);
    for (Vec3 point : points) path.emplace_back(point);
    if (loop && !path.empty()) path.push_back(path.front());
    return path;
}
