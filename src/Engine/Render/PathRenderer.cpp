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
    widthCurve.keys = {{0, start, end - start, end - start}, {1, end, end - start, end - start}};
}

Rect PathRenderer::WorldBounds() const {
    const std::vector<Vec2> path = WorldPath();
    if (path.empty()) return Renderer::WorldBounds();
    float widest = 0;
    for (const Curve::Key& key : widthCurve.keys) widest = std::max(widest, width * key.value);
    Rect bounds = Bounds::none;
    for (Vec2 point : path) Bounds::Grow(bounds, point, widest / 2);
    return bounds;
}

void PathRenderer::Draw(DrawList& list) {
    const std::vector<Vec2> path = WorldPath();
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    if (!(length > 0)) return;

    // Long segments are divided, so that colours and widths between their ends show.
    constexpr int leastSteps = 24;
    const bool varies = gradient.stops.size() > 2 || widthCurve.keys.size() > 2;
    std::vector<Ribbon::Point> points;
    points.reserve(path.size());
    float distance = 0, widest = 0;
    const auto add = [&](Vec2 position, float at) {
        const float along = at / length;
        points.push_back({position, WidthAt(along), gradient.Evaluate(along),
                          textureMode == LineTextureMode::Tile ? at : along});
        widest = std::max(widest, points.back().width);
    };
    add(path[0], 0);
    for (size_t i = 1; i < path.size(); ++i) {
        const float segment = glm::distance(path[i - 1], path[i]);
        const int steps = varies ? static_cast<int>(std::ceil(segment / length * leastSteps)) : 1;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            add(Lerp(path[i - 1], path[i], t), distance + segment * t);
        }
        distance += segment;
    }

    UseWorldUnits(list);
    const auto& picture = SharedMaterial().texture;
    static Ribbon ribbon;  // keeps its buffers from frame to frame
    ribbon.Draw(list, points,
                {.texture = picture ? &list.TextureOf(*picture, widest / picture->Size().y) : nullptr,
                 .repeatsPerUnit = textureMode == LineTextureMode::Tile ? 1.0f : 0.0f,
                 .roundCaps = roundCaps});
}
