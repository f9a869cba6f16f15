#pragma once

#include <optional>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Mesh.h"
#include "Engine/UI/UiElement.h"

/// Draws a mesh among a canvas's graphics, in its object's units.
class CanvasMesh : public UiElement {
public:
    static void Describe(Schema<CanvasMesh>& schema);

    /// Shows `CustomMesh` as it is now, when there is one.
    void RefreshMesh();
    void Draw(DrawList& list) const override;

    std::optional<Mesh> CustomMesh;
    AssetRef<Material> material;

private:
    void OnFrame() override { RefreshMesh(); }
    void OnDisable() override { shown = {}; }

    Mesh shown;
};
