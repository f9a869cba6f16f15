/*
 * Draws a band along a world path and keeps its triangles from frame to frame. Draw gathers the
 * current path and pixel scale, compares them and the public fields with the kept snapshot, and
 * replaces the snapshot when something differs. Build then reads that snapshot alone, gives each
 * point its width, colour and texture coordinate, and lets a Ribbon make the triangles that fill
 * the band.
 */
#include "Engine/Render/PathRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Ribbon.h"
#include "Engine/Render/Sprite.h"

void PathRenderer::Describe(Schema<PathRenderer>& schema) {
    schema.Inherit<Renderer>()
        .Field("width", &PathRenderer::width)
        .Field("widthCurve", &PathRenderer::widthCurve)
        .Field("gradient", &PathRenderer::gradient)
        .Field("textureMode", &PathRenderer::textureMode)
        .Field("roundCaps", &PathRenderer::roundCaps)
        .Property("color", &PathRenderer::StartColor, &PathRenderer::SetColor);
}

void PathRenderer::SetWidths(float start, float end) {
    width = 1;
    // Both keys carry the slope end - start, so the curve is a straight line; since width is 1,
    // its values are the widths themselves. From 0.2 to 0.05 the slope is -0.15 and the middle is
    // 0.125.
    widthCurve.keys = {{0, start, end - start, end - start}, {1, end, end - start, end - start}};
}

Rect PathRenderer::WorldBounds() const {
    const std::vector<Vec2> path = WorldPath();
    if (path.empty()) return Renderer::WorldBounds();
    float widest = 0;
    for (const Curve::Key& key : widthCurve.keys) widest = std::max(widest, width * key.value);
    Rect bounds = Bounds::none;
    // The band is centred on the path, so half the width lies on each side.
    for (Vec2 point : path) Bounds::Grow(bounds, point, widest / 2);
    return bounds;
}

std::vector<Vec2> PathRenderer::PosedPath(Mat4& pose) const {
    pose = Mat4(1);
    pose[3].z = Owner().Position().z;
    return WorldPath();
}

void PathRenderer::OnDisable() {
    // The snapshot must go with the band. Otherwise the next Draw would find nothing changed, skip
    // Build and draw nothing.
    built = {};
    band.Clear();
}

void PathRenderer::Draw(DrawList& list) {
    Mat4 pose;
    Shape shape{.path = PosedPath(pose)};
    // Measured in the world at the object's depth, which a turn or a shift of the pose leaves as it is.
    UseWorldUnits(list);
    // Part of the comparison because the one-pixel fade and the steps of the arcs depend on it, so
    // a zoom rebuilds the band.
    shape.pixelsPerUnit = list.PixelsPerUnit();
    list.SetTransform(pose);
    // Compared whole, since the fields are written directly, and only what changed is built again.
    if (shape.path != built.path || shape.pixelsPerUnit != built.pixelsPerUnit || width != built.width ||
        widthCurve != built.widthCurve || gradient != built.gradient || textureMode != built.textureMode ||
        roundCaps != built.roundCaps) {
        shape.width = width;
        shape.widthCurve = widthCurve;
        shape.gradient = gradient;
        shape.textureMode = textureMode;
        shape.roundCaps = roundCaps;
        built = std::move(shape);
        Build();
    }
    if (band.Empty()) return;
    const auto& picture = SharedMaterial().texture;
    // The picture's height spans the band, so its scale is taken at the widest place: a width of
    // 0.5 and a height of 100 give 0.005.
    list.Triangles(picture ? &list.TextureOf(*picture, widest / picture->Size().y) : nullptr, band,
                   {.x = textureMode == LineTextureMode::Tile});
}

void PathRenderer::Build() {
    const std::vector<Vec2>& path = built.path;
    band.Clear();
    widest = 0;
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    // Also stops an empty path, a single point and a length that is not a number, before path[0]
    // is read and lengths are divided by.
    if (!(length > 0)) return;

    // Long segments are divided, so that colours and widths between their ends show.
    constexpr int leastSteps = 24;
    const bool varies = built.gradient.stops.size() > 2 || built.widthCurve.keys.size() > 2;
    const bool tiled = built.textureMode == LineTextureMode::Tile;
    std::vector<Ribbon::Point> points;
    points.reserve(path.size());
    float distance = 0;
    const auto add = [&](Vec2 position, float at) {
        const float along = at / length;
        points.push_back({position, built.width * built.widthCurve.Evaluate(along),
                          built.gradient.Evaluate(along), tiled ? at : along});
        widest = std::max(widest, points.back().width);
    };
    add(path[0], 0);
    for (size_t i = 1; i < path.size(); ++i) {
        const float segment = glm::distance(path[i - 1], path[i]);
        // Steps are shared out by length: in a path of length 6, a segment of 1.5 gets 6 and one
        // of 0.1 gets 1. When the band varies, a segment without length gets none.
        const int steps = varies ? static_cast<int>(std::ceil(segment / length * leastSteps)) : 1;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            add(Lerp(path[i - 1], path[i], t), distance + segment * t);
        }
        distance += segment;
    }

    static Ribbon ribbon;  // keeps its buffers from one build to the next
    // A refusal leaves the band empty, as it was cleared above.
    if (ribbon.Build(points, {.repeatsPerUnit = tiled ? 1.0f : 0.0f, .roundCaps = built.roundCaps},
                     built.pixelsPerUnit))
        band.Set(ribbon.Vertices(), ribbon.Indices());
}
