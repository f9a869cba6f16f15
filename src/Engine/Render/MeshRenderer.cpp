/*
 * Registers the component, adds the mesh to the inherited fields and gives its bounds in the
 * world.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Inherit<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

Rect MeshRenderer::WorldBounds() const { return ToWorldBounds(mesh.LocalBounds()); }
