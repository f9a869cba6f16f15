/*
 * Puts a decoration on the UI or world layers, depending on whether a preview is under way, and
 * gives decals a random look. Init picks that look anew on each call.
 */
#include "LevelPlay/Drawing/LineEffect.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/SpriteRenderer.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/InkLayers.h"

REGISTER_COMPONENT(LineEffect);
REGISTER_COMPONENT(LineDecal);

void LineEffect::Init() { SetInkLayers(Owner(), DrawingManager::InPreviewMode()); }

void LineDecal::Describe(Schema<LineDecal>& schema) {
    schema.Field("spriteRenderer", &LineDecal::spriteRenderer)
        .Field("randomColorGradient", &LineDecal::randomColorGradient)
        .Field("randomRotationTransforms", &LineDecal::randomRotationTransforms);
}

void LineDecal::OnLoaded() {
    if (!spriteRenderer) spriteRenderer = Owner().GetBelow<SpriteRenderer>();
    // Init writes to the renderer without a check, so a decal without one has to fail on loading.
    if (!spriteRenderer) Fail("A line decal needs a SpriteRenderer");
}

void LineDecal::Init() {
    LineEffect::Init();
    spriteRenderer->color = randomColorGradient.Evaluate(Random::Value());
    for (const auto& turned : randomRotationTransforms) turned->SetLocalAngle(Random::Range(0, 360));
}
