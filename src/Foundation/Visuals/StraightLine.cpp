/*
 * Collects the world positions of the objects below a container, adds the offset and hands them to
 * a line renderer, on enabling and, if asked, every frame.
 */
#include "Foundation/Visuals/StraightLine.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/LineRenderer.h"

REGISTER_COMPONENT(StraightLine);

void StraightLine::Describe(Schema<StraightLine>& schema) {
    schema.Field("pointContainer", &StraightLine::pointContainer)
        .Field("lineRenderer", &StraightLine::lineRenderer)
        .Field("autoUpdate", &StraightLine::autoUpdate)
        .Field("loop", &StraightLine::loop)
        .Field("offset", &StraightLine::offset);
}

void StraightLine::OnFrame() {
    if (autoUpdate) UpdatePosition();
}

void StraightLine::UpdatePosition() {
    if (!pointContainer) pointContainer = Owner();
    if (!lineRenderer) lineRenderer = Get<LineRenderer>();
    std::vector<Vec3> points;
    // The tree includes the container itself, which is no point of the line.
    for (const Object* object : pointContainer->Tree(Include::Active))
        if (pointContainer != object) points.push_back(object->Position() + offset);
    if (points.empty()) return;
    // Repeating the first point closes the line: A, B, C becomes A, B, C, A. The check above must
    // come first, as an empty list has no front.
    if (loop) points.push_back(points.front());
    lineRenderer->worldSpace = true;
    lineRenderer->SetPositions(points);
}
