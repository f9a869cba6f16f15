/*
 * Wraps each renderer's own Draw with the transform and material it relies on, and decides which
 * material that is. An instance wins over the shared material, which wins over a plain one common
 * to all renderers.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Material.h"

REGISTER_COMPONENT(Renderer);

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("inCanvas", &Renderer::inCanvas)
        .Field("material", &Renderer::material);
}

void Renderer::Render(DrawList& list) {
    list.SetTransform(Owner().WorldMatrix());
    list.SetMaterial(&SharedMaterial());
    const DrawList::Scope scope(list);
    Guarded(*this, [&] { Draw(list); });
}

void Renderer::UseWorldUnits(DrawList& list) const {
    Mat4 plane(1);
    plane[3].z = Owner().Position().z;
    list.SetTransform(plane);
}

Rect Renderer::WorldBounds() const { return ToWorldBounds({}); }

Rect Renderer::ToWorldBounds(const Rect& local) const {
    Rect bounds = Bounds::none;
    // All four corners count, because a turned rectangle needs a larger upright box: a unit square
    // at 45 degrees needs one about 1.41 wide.
    for (Vec2 corner : Bounds::Corners(local)) Bounds::Grow(bounds, Owner().ToWorld(Vec3(corner, 0)));
    return bounds;
}

const Material& Renderer::SharedMaterial() const {
    static const Material plain;
    return instance ? *instance : material ? *material : plain;
}

void Renderer::SetSharedMaterial(AssetRef<Material> value) {
    material = std::move(value);
    // An instance left in place would hide the new material.
    instance.reset();
}

const std::shared_ptr<Material>& Renderer::MaterialInstance() {
    // Copied while there is no instance, so the source is the shared or the plain material.
    if (!instance) instance = std::make_shared<Material>(SharedMaterial());
    return instance;
}

void Renderer::SetMaterialInstance(std::shared_ptr<Material> value) { instance = std::move(value); }
