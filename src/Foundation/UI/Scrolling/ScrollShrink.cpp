/*
 * Scales the items of a scroll view by their distance from the nearer end of the viewport.
 * Enabling sets the pivots that this measurement relies on and gathers the items; after that,
 * every frame sets their scale afresh. The frame loop writes the scale itself and does not go
 * through `SetScale`.
 */
#include "Foundation/UI/Scrolling/ScrollShrink.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/UI/ScrollView.h"

REGISTER_COMPONENT(ScrollShrinkItem);
REGISTER_COMPONENT(ScrollShrink);

void ScrollShrinkItem::Describe(Schema<ScrollShrinkItem>& schema) {
    schema.Field("anim", &ScrollShrinkItem::anim).Operation("SetScale", &ScrollShrinkItem::SetScale);
}

void ScrollShrinkItem::SetScale(float scale) {
    if (!Owner().IsActive()) return;
    if (anim)
        anim->SetFloat("Scale", scale);
    else
        Owner().SetLocalScale(Vec3(scale));
}

void ScrollShrink::Describe(Schema<ScrollShrink>& schema) {
    schema.Field("direction", &ScrollShrink::direction)
        .Field("leftArrowAnim", &ScrollShrink::leftArrowAnim)
        .Field("rightArrowAnim", &ScrollShrink::rightArrowAnim)
        .Field("edgeShrinkProximity", &ScrollShrink::edgeShrinkProximity)
        .Field("minScale", &ScrollShrink::minScale)
        .Field("maxScale", &ScrollShrink::maxScale);
}

void ScrollShrink::OnLoaded() {
    // `OnFrame` divides by this value.
    if (edgeShrinkProximity <= 0) Fail("edgeShrinkProximity must be above 0");
}

void ScrollShrink::OnEnable() {
    scrollRect = Get<ScrollView>();
    UiRect& content = scrollRect->Content();
    UiRect& viewport = scrollRect->Viewport();
    const bool horizontal = direction == Directions::Horizontal;
    content.SetPivot(horizontal ? Vec2(0, content.Pivot().y) : Vec2(content.Pivot().x, 1));
    // `OnFrame` takes item position plus content position as the distance from the viewport's
    // middle, so the viewport's pivot has to be there.
    viewport.SetPivot(horizontal ? Vec2(0.5f, viewport.Pivot().y) : Vec2(viewport.Pivot().x, 0.5f));
    scrollItems = content.Owner().GetAllBelow<ScrollShrinkItem>(Include::All);
}

void ScrollShrink::OnFrame() {
    const int axis = direction == Directions::Horizontal ? 0 : 1;
    const float half = scrollRect->Viewport().Size()[axis] / 2;
    const float scrolled = scrollRect->Content().Owner().LocalPosition()[axis];
    for (const Handle<ScrollShrinkItem>& item : scrollItems) {
        if (!item) continue;
        // In a viewport 600 long, an item at 500 scrolled by -260 is 240 from the middle and 60
        // from the end; a proximity of 100 gives scale 0.6. Past the end the value is negative and
        // ends up as `minScale`.
        const float toNearerEnd = half - std::abs(item->Owner().LocalPosition()[axis] + scrolled);
        item->Owner().SetLocalScale(
            Vec3(Clamp(Clamp01(toNearerEnd / edgeShrinkProximity), minScale, maxScale)));
    }
    for (const Handle<Animator>& arrow : {leftArrowAnim, rightArrowAnim})
        if (arrow) arrow->SetTrigger("Off");
}
