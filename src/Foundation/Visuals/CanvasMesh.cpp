/*
 * Each frame copies `CustomMesh` into `shown`, and drawing reads only that copy, so a change
 * appears after the next refresh.
 */
#include "Foundation/Visuals/CanvasMesh.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Material.h"

REGISTER_COMPONENT(CanvasMesh);

void CanvasMesh::Describe(Schema<CanvasMesh>& schema) {
    schema.Field("CustomMesh", &CanvasMesh::CustomMesh).Field("material", &CanvasMesh::material);
}

void CanvasMesh::RefreshMesh() {
    // An empty `CustomMesh` keeps the last copy until the component is disabled.
    if (CustomMesh) shown = *CustomMesh;
}

void CanvasMesh::Draw(DrawList& list) const {
    const DrawList::Scope scope(list);
    list.SetMaterial(material.Get());
    shown.Draw(list, material ? *material : Material());
}
