#include "LevelPlay/Ambient/OverrideMaterialApplicator.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Platform/Log.h"

REGISTER_COMPONENT(OverrideMaterialApplicator);

void OverrideMaterialApplicator::Describe(Schema<OverrideMaterialApplicator>& schema) {
    schema.Field("targetRenderer", &OverrideMaterialApplicator::targetRenderer)
        .Field("toApply", &OverrideMaterialApplicator::toApply)
        .Field("materialSlot", &OverrideMaterialApplicator::materialSlot)
        .Field("modifyShared", &OverrideMaterialApplicator::modifyShared)
        .Field("delayFrameCount", &OverrideMaterialApplicator::delayFrameCount)
        .Field("applyAtEndOfFrame", &OverrideMaterialApplicator::applyAtEndOfFrame)
        .Operation("ApplyToTarget", &OverrideMaterialApplicator::ApplyToTarget, Caller::Code);
}

void OverrideMaterialApplicator::OnEnable() { StartRoutine(ApplyWhenDue()); }

Routine OverrideMaterialApplicator::ApplyWhenDue() {
    for (int i = 0; i < delayFrameCount; ++i) co_await OneFrame();
    if (applyAtEndOfFrame) co_await EndOfFrame();
    ApplyToTarget();
}

void OverrideMaterialApplicator::ApplyToTarget() {
    if (!targetRenderer) return;
    if (materialSlot != 0) {
        return Log::Error(
            "Can't assign material '{}' to {}, the specified material slot ({}) is out of bounds",
            toApply ? toApply->AssetName() : "", targetRenderer->Name(), materialSlot);
    }
    targetRenderer->SetSharedMaterial(toApply);
    if (!modifyShared) targetRenderer->MaterialInstance();
}
