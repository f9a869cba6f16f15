#pragma once

#include <vector>

#include "Engine/Core/Math.h"

class DrawList;
struct Material;
template <class T>
class Schema;

/// Triangles in an object's own units.
struct Mesh {
    static void Describe(Schema<Mesh>& schema);

    /// The upright box around its vertices.
    Rect LocalBounds() const;
    /// Draws it with the material's picture, in the list's current transform and material.
    void Draw(DrawList& list, const Material& material) const;

    std::vector<Vec2> vertices;
    std::vector<int> triangles;  // three indices each
    std::vector<Vec2> uvs;       // by vertex; without them the picture spans the bounds
    std::vector<Color> colors;   // by vertex; white without them
};
