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

    /// Draws the path in the list's current transform. A path that ends where it began is closed.
    void Draw(DrawList& list, const Texture* texture, std::span<const Point> path, bool roundCaps);

private:
    /// Four vertices across the path: faded, solid, solid, faded.
    void AddSection(const Point& point, Vec2 normal, bool joinToLast);
    /// A slice of the disc around the point, turning anticlockwise from the direction `from`.
    void AddFan(const Point& point, Vec2 from, float angle, Vec2 normal);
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
};
