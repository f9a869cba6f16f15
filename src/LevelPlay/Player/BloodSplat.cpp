/*
 * Grows a stain to a random size on a target and clips it to that target's sprite through the
 * stencil value. The splat is pooled, so Init sets the stencil, size and growth anew on each use.
 * PredefinedSplat only carries the places from which the player's death code picks.
 */
#include "LevelPlay/Player/BloodSplat.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"

REGISTER_COMPONENT(BloodSplat);
REGISTER_COMPONENT(PredefinedSplat);

void BloodSplat::Describe(Schema<BloodSplat>& schema) {
    schema.Field("spriteRenderer", &BloodSplat::spriteRenderer)
        .Field("minScale", &BloodSplat::minScale)
        .Field("maxScale", &BloodSplat::maxScale)
        .Field("minSplatTime", &BloodSplat::minSplatTime)
        .Field("maxSplatTime", &BloodSplat::maxSplatTime);
}

void BloodSplat::OnLoaded() {
    if (!spriteRenderer) spriteRenderer = Owner().GetBelow<SpriteRenderer>();
    if (!spriteRenderer) Fail("A splat needs a SpriteRenderer");
}

void BloodSplat::Init(const Object& target) {
    // Nothing is drawn with this value, so a splat on what takes none shows nowhere rather than in mid-air.
    constexpr int NoSurface = 1;
    const auto surface = target.Get<SpriteRenderer>();
    const int stencil = surface ? surface->SharedMaterial().Value("_StencilVal") : 0;
    // Set on the splat's own material instance, so that splats on other surfaces keep their
    // values.
    spriteRenderer->MaterialInstance()->SetValue("_StencilVal", stencil > 0 ? stencil : NoSurface);

    const float seconds = Random::Range(minSplatTime, maxSplatTime);
    // Dividing by the target's scale keeps the world size the same for a child of it: 1.2 on a
    // target scaled by 2 becomes 0.6.
    const Vec3 grown = Random::Range(minScale, maxScale) / target.WorldScale();
    const auto grow = [self = Handle(this), grown](float t) {
        if (self) self->Owner().SetLocalScale(Lerp(Vec3(0.001f), grown, t));
    };
    // A reused splat may still be growing from its last use, and two routines would fight over the
    // scale.
    splatIe.Stop();
    splatIe = Tandrel::Game::Inst->StartRoutine(VaskUtils::TimerLoop(seconds, grow));
}

void PredefinedSplat::Describe(Schema<PredefinedSplat>& schema) {
    schema.Field("splatPosns", &PredefinedSplat::splatPosns);
}
