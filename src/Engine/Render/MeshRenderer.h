#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Renderer.h"

/// Draws a mesh with its material's picture.
class MeshRenderer : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    Rect WorldBounds() const override;

    Mesh mesh;

private:
    void Draw(DrawList& list) override { mesh.Draw(list, SharedMaterial()); }
};
