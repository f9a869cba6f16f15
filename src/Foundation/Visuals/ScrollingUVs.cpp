/*
 * Five scrollers that each take a material instance on waking and then keep writing its texture
 * offset. Two add up a speed and wrap the result, one copies a value that is set from outside, one
 * can pass its running offset through a sine, and one advances with the physics steps instead of
 * the frames. The first three get their material through `ShareMaterial`.
 */
#include "Foundation/Visuals/ScrollingUVs.h"

#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Platform/Log.h"

REGISTER_COMPONENT(ScrollingUVs);
REGISTER_COMPONENT(ScrollingUVGroup);
REGISTER_COMPONENT(ScrollingUVAnimated);
REGISTER_COMPONENT(ScrollingUVsWater);
REGISTER_COMPONENT(SpriteScrollingUV);

namespace {

/// Gives every renderer the first one's own material. Without a first one, the scroller is disabled.
std::shared_ptr<Material> ShareMaterial(Component& scroller, const std::vector<Handle<Renderer>>& renderers) {
    // Only the first renderer is required, since it supplies the material. Empty handles later in
    // the list are skipped.
    if (renderers.empty() || !renderers[0]) {
        const Handle<Object> parent = scroller.Owner().Parent();
        Log::Error("Could not find renderer for '{}' ('{}'), disabling its scrolling", scroller.Name(),
                   parent ? parent->Name() : "");
        scroller.SetEnabled(false);
        return nullptr;
    }
    // With one instance shared by all, a single write of the offset moves every renderer's picture
    // together.
    const std::shared_ptr<Material> material = renderers[0]->MaterialInstance();
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetMaterialInstance(material);
    return material;
}

/// The materials have one texture offset, so a scroller may only name that one. Loading refuses any other
/// name, which would otherwise fail every frame.
const std::string& CheckedOffsetName(const std::string& name) {
    // An empty name passes, and the callers take it to mean the main texture.
    if (!name.empty() && name != Material::mainTexture)
        Fail("'{}' is no texture offset: a material has only '{}'", name, Material::mainTexture);
    return name;
}

/// Advances by one frame. An axis that moves keeps only its fraction.
void Scroll(Vec2& offset, Vec2 speed) {
    // At 0.95, a move of 0.1 gives 1.05 and leaves 0.05, which looks the same on a repeating
    // texture and keeps the number small enough to stay precise. `fmod` keeps the sign, so
    // backward scrolling stays between -1 and 0. An axis without speed keeps its offset, even one
    // of 2.5.
    for (int axis : {0, 1})
        if (speed[axis] != 0) offset[axis] = std::fmod(offset[axis] + speed[axis] * Time::Delta(), 1.0f);
}

}  // namespace

void ScrollingUVs::Describe(Schema<ScrollingUVs>& schema) {
    schema
        .Property("uvName", &ScrollingUVs::uvName,
                  [](ScrollingUVs& scroller, const std::string& name) {
                      scroller.uvName = CheckedOffsetName(name);
                  })
        .Field("speed", &ScrollingUVs::speed);
}

void ScrollingUVs::OnWake() {
    // Without a renderer the list holds one empty handle, which `ShareMaterial` reports.
    thisMaterial = ShareMaterial(*this, {Get<Renderer>()});
    // Starting from the material's own offset avoids a jump on the first frame.
    if (thisMaterial) offset = thisMaterial->textureOffset;
}

void ScrollingUVs::OnFrame() {
    Scroll(offset, speed);
    if (thisMaterial) thisMaterial->SetTextureOffset(uvName.empty() ? Material::mainTexture : uvName, offset);
}

void ScrollingUVGroup::Describe(Schema<ScrollingUVGroup>& schema) {
    schema.Field("targetRenderers", &ScrollingUVGroup::targetRenderers)
        .Property("uvName", &ScrollingUVGroup::uvName,
                  [](ScrollingUVGroup& scroller, const std::string& name) {
                      // An empty name is replaced here, so `OnFrame` can pass `uvName` on as it
                      // is.
                      scroller.uvName = CheckedOffsetName(name).empty() ? Material::mainTexture : name;
                  })
        .Field("speed", &ScrollingUVGroup::speed)
        .Field("offset", &ScrollingUVGroup::offset);
}

// Unlike `ScrollingUVs`, the group starts from the `offset` given in content, not from the
// material's.
void ScrollingUVGroup::OnWake() { thisMaterial = ShareMaterial(*this, targetRenderers); }

void ScrollingUVGroup::OnFrame() {
    Scroll(offset, speed);
    if (thisMaterial) thisMaterial->SetTextureOffset(uvName, offset);
}

void ScrollingUVAnimated::Describe(Schema<ScrollingUVAnimated>& schema) {
    schema.Field("targetRenderers", &ScrollingUVAnimated::targetRenderers)
        .Field("uvOffset", &ScrollingUVAnimated::uvOffset);
}

void ScrollingUVAnimated::OnWake() { thisMaterial = ShareMaterial(*this, targetRenderers); }

void ScrollingUVAnimated::OnFrame() {
    // The value is shown as it stands, without wrapping or scaling by time.
    if (thisMaterial) thisMaterial->textureOffset = uvOffset;
}

void ScrollingUVsWater::Describe(Schema<ScrollingUVsWater>& schema) {
    schema.Field("speed", &ScrollingUVsWater::speed)
        .Field("sinClampPercentage", &ScrollingUVsWater::sinClampPercentage)
        .Field("sinX", &ScrollingUVsWater::sinX)
        .Field("sinY", &ScrollingUVsWater::sinY);
}

void ScrollingUVsWater::OnWake() {
    const Handle<Renderer> renderer = Get<Renderer>();
    if (!renderer) {
        Log::Error("Could not find renderer for '{}', disabling ScrollingUVs", Name());
        return SetEnabled(false);
    }
    thisMaterial = renderer->MaterialInstance();
    offset = thisMaterial->textureOffset;
}

void ScrollingUVsWater::OnFrame() {
    // The sum is not wrapped at 1: a sine repeats only after about 6.28, so wrapping would make
    // the sway jump.
    offset += speed * Time::Delta();
    const auto shown = [&](bool sways, float value) {
        // On a swaying axis the offset is an angle in radians. With `sinClampPercentage` at 0.1,
        // the picture swings between -0.1 and 0.1.
        return sways ? std::sin(value) * sinClampPercentage : value;
    };
    if (thisMaterial) thisMaterial->textureOffset = {shown(sinX, offset.x), shown(sinY, offset.y)};
}

void SpriteScrollingUV::Describe(Schema<SpriteScrollingUV>& schema) {
    schema.Field("target", &SpriteScrollingUV::target)
        .Field("autoScroll", &SpriteScrollingUV::autoScroll)
        .Field("scrollValue", &SpriteScrollingUV::scrollValue)
        .Field("scrollRate", &SpriteScrollingUV::scrollRate);
}

// Content must set `target`, which is used here without a fallback.
void SpriteScrollingUV::OnWake() { mat = target->MaterialInstance(); }

void SpriteScrollingUV::OnPhysicsStep() {
    // This runs once per physics step, so it scales by the fixed step and not by the frame's time.
    if (autoScroll) scrollValue += scrollRate * Time::step;
    // The offset is written even without `autoScroll`, so a `scrollValue` set in content still
    // shows.
    if (mat) mat->textureOffset = scrollValue;
}
