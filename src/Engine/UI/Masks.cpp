/*
 * Clips children to a rectangle, or to a graphic drawn between the start and end of a mask.
 */
#include "Engine/UI/Masks.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/Graphic.h"

REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(AlphaMask);

void RectMask::ClipChildren(DrawList& list) const { list.PushClip(Area()); }

// `ClipChildren` uses the graphic without checking, so a missing one must fail here.
void AlphaMask::OnLoaded() {
    if (!Get<Graphic>()) Fail("The AlphaMask of '{}' needs an image on the same object", Name());
}

void AlphaMask::ClipChildren(DrawList& list) const {
    list.BeginMask();
    Get<Graphic>()->Draw(list);
    list.EndMask();
}
