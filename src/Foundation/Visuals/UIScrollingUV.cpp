/*
 * Moves the image's `uvRect` by a fixed amount each physics step, keeping the size it had on
 * waking.
 */
#include "Foundation/Visuals/UIScrollingUV.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/RawImage.h"
#include "Platform/Log.h"

REGISTER_COMPONENT(UIScrollingUV);

void UIScrollingUV::Describe(Schema<UIScrollingUV>& schema) {
    schema.Field("targetImage", &UIScrollingUV::targetImage)
        .Field("autoScroll", &UIScrollingUV::autoScroll)
        .Field("scrollRate", &UIScrollingUV::scrollRate)
        .Field("scrollValue", &UIScrollingUV::scrollValue);
}

void UIScrollingUV::OnWake() {
    if (!targetImage) {
        Log::Error("UIScrollingUV on '{}' has no Target Image set!", Owner().Path());
        return SetEnabled(false);
    }
    uvSize = targetImage->uvRect.Size();
}

void UIScrollingUV::OnPhysicsStep() {
    // This is assigned, not added up, because the running position lives in `uvRect` itself.
    if (autoScroll) scrollValue = scrollRate * Time::step;
    Vec2 corner = targetImage->uvRect.min + scrollValue;
    // Dropping whole pictures keeps the corner small: 1.25 becomes 0.25, and -1.25 becomes -0.25.
    corner -= glm::trunc(corner);
    targetImage->uvRect = {corner, corner + uvSize};
}
