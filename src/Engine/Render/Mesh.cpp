/*
 * Finds a mesh's bounds and adds its triangles to a draw list, filling in uvs and colours for the
 * vertices that have none.
 */
#include "Engine/Render/Mesh.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"

void Mesh::Describe(Schema<Mesh>& schema) {
    schema.Field("vertices", &Mesh::vertices)
        .Field("triangles", &Mesh::triangles)
        .Field("uvs", &Mesh::uvs)
        .Field("colors", &Mesh::colors);
}

Rect Mesh::LocalBounds() const {
    if (vertices.empty()) return {};
    Rect bounds = Bounds::none;
    for (Vec2 vertex : vertices) Bounds::Grow(bounds, vertex);
    return bounds;
}

void Mesh::Draw(DrawList& list, const Material& material) const {
    const Rect bounds = LocalBounds();
    // A mesh without area draws nothing, which also keeps the division by the bounds' size below
    // clear of zero.
    if (bounds.Width() <= 0 || bounds.Height() <= 0) return;
    std::vector<Vertex> corners;
    // In bounds from (-1, 0) to (3, 2), a vertex at (1, 1) without a uv gets (2, 1) / (4, 2) =
    // (0.5, 0.5).
    for (size_t i = 0; i < vertices.size(); ++i)
        corners.push_back({vertices[i], i < uvs.size() ? uvs[i] : (vertices[i] - bounds.min) / bounds.Size(),
                           i < colors.size() ? colors[i] : Color::White()});
    const Texture* texture = nullptr;
    if (material.texture) {
        // The larger stretch of the two axes is handed on; the absolute value keeps it positive
        // when a scale is negative.
        const Vec2 stretch = bounds.Size() / glm::abs(material.texture->Size() * material.textureScale);
        texture = &list.TextureOf(*material.texture, std::max(stretch.x, stretch.y));
    }
    list.Triangles(texture, corners, std::vector<std::uint32_t>(triangles.begin(), triangles.end()));
}
