#pragma once

#include <span>
#include <vector>

#include "Engine/Render/DrawList.h"

/// Turns a path into triangles with round joins and edges that fade out over one pixel.
class Ribbon {
public:
    struct Point {
        Vec2 position;
        float width;
        Color color;
        float u;  // texture coordinate along the path; across, it runs from 0 on the right to 1 on the left
    };

    struct Style {
        float repeatsPerUnit = 0;  // of a tiled picture, which then carries on into caps and joins
        bool roundCaps = true;
    };

    /// Builds the triangles of the path for a target on which one of its units measures `pixelsPerUnit`.
    /// A path that ends where it began is closed. False when there is nothing to draw.
    bool Build(std::span<const Point> path, const Style& style, float pixelsPerUnit);
    /// What the last `Build` made.
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }

private:
    /// Ends the strip that comes along `before` and starts one along `after`, with a round corner between.
    void AddRoundJoin(const Point& point, Vec2 before, Vec2 after, float room);
    /// Four vertices across the path: faded, solid, solid, faded. The sides' directions are scaled by the
    /// width.
    void AddSection(const Point& point, Vec2 right, Vec2 left, Vec2 normal, bool joinToLast);
    /// An arc around the point, turning anticlockwise from the direction `from`, filled towards `hub`.
    void AddFan(const Point& point, Vec2 from, float angle, Vec2 normal, Vec2 hub = {});
    /// Where the solid middle ends and where the fade ends, and the middle's colour.
    struct Profile {
        float solid, faded;
        Color color;
    };
    Profile ProfileOf(const Point& point) const;
    std::uint32_t AddVertex(const Point& point, Vec2 offset, Vec2 normal, Color color, bool faded);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    std::vector<Point> points;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    float pixel = 0;
    float repeatsPerUnit = 0;
};
