/*
 * Draws the renderers in the owner's painting order, one after another, and widens the group's own
 * world rectangle by the corners of each one's rectangle.
 */
#include "Engine/Render/SortingGroup.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/PaintingOrder.h"

REGISTER_COMPONENT(SortingGroup);

Rect SortingGroup::WorldBounds() const {
    Rect bounds = Renderer::WorldBounds();
    for (const Renderer* member : PaintingOrder(Owner()))
        for (Vec2 corner : Bounds::Corners(member->WorldBounds())) Bounds::Grow(bounds, corner);
    return bounds;
}

void SortingGroup::Draw(DrawList& list) {
    for (Renderer* member : PaintingOrder(Owner())) member->Render(list);
}
