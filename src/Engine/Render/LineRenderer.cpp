#include "Engine/Render/LineRenderer.h"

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

size_t LineRenderer::Checked(int index) const {
    if (index < 0 || index >= PositionCount())
        Fail("A line of {} points has no point {}", points.size(), index);
    return index;
}

Vec3 LineRenderer::Position(int index) const { return points[Checked(index)]; }

void LineRenderer::SetPosition(int index, Vec3 position) { points[Checked(index)] = position; }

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
