#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

class DrawList;
struct Material;

/// Painted in this order, within one camera's picture.
NAMED_ENUM(SortingLayer, Background, Default, Foreground, UI);

/// Something that cameras draw, while it is active and enabled. They paint by sorting layer, then by
/// sorting order, then from the largest z to the smallest, then in hierarchy order.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    /// Sets the list's transform and material and draws. A failure is logged and ends only this call.
    void Render(DrawList& list);
    /// The upright box around what it draws, in the world.
    virtual Rect WorldBounds() const;

    void SetSorting(SortingLayer layer, int order) {
        sortingLayer = layer;
        sortingOrder = order;
    }

    /// What it is painted with, for reading.
    const Material& SharedMaterial() const;
    /// Null is the plain material.
    void SetSharedMaterial(AssetRef<Material> value);
    /// Its own material, for writing: a copy of the shared one, made on first use.
    const std::shared_ptr<Material>& MaterialInstance();
    /// Takes another renderer's instance as its own, so that changes show on both.
    void SetMaterialInstance(std::shared_ptr<Material> value);

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Cameras skip it, and the canvas above draws it in its place among the graphics, clipped and faded.
    bool inCanvas = false;

protected:
    /// Draws in its object's own units; the list is already set to them and to its material.
    virtual void Draw(DrawList& list) = 0;
    /// Switches the list to world units, at its object's depth.
    void UseWorldUnits(DrawList& list) const;
    /// The upright box in the world around a rectangle of its object's.
    Rect ToWorldBounds(const Rect& local) const;

private:
    AssetRef<Material> material;
    std::shared_ptr<Material> instance;  // replaces `material` once it exists
};
