#include "Engine/Render/MeshRenderer.h"

Rect MeshRenderer::WorldBounds() const { return ToWorldBounds(mesh.LocalBounds()); }
