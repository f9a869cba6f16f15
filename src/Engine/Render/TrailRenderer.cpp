/*
 * Records where the object has been and hands the path on, newest place first. OnLateFrame drops
 * marks older than `time`, then adds one once the object is far enough from the last.
 */
#include "Engine/Render/TrailRenderer.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Inherit<PathRenderer>()
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Operation("Clear", &TrailRenderer::Clear, Caller::Code);
}

void TrailRenderer::OnLateFrame() {
    const double now = Time::Now();
    std::erase_if(marks, [&](const Mark& mark) { return now - mark.time > time; });
    const Vec2 position = Owner().Position();
    if (marks.empty() || glm::distance(marks.back().position, position) >= minVertexDistance)
        marks.push_back({position, now});
}

std::vector<Vec2> TrailRenderer::WorldPath() const {
    // Starting from the live position joins the trail to the object even between marks.
    std::vector<Vec2> path{Owner().Position()};
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) path.push_back(mark->position);
    return path;
}
