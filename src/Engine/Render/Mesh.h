#pragma once

#include <vector>

#include "Engine/Render/DrawList.h"

/// Triangles in an object's own units.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> triangles;  // three indices each
};
