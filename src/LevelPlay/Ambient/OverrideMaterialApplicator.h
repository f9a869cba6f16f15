#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

class Renderer;
struct Material;

/// Gives a renderer another material each time it is enabled, at once or a few frames later.
class OverrideMaterialApplicator : public Component {
public:
    static void Describe(Schema<OverrideMaterialApplicator>& schema);

    void ApplyToTarget();

    Handle<Renderer> targetRenderer;
    AssetRef<Material> toApply;
    int materialSlot = 0;      // a renderer has the one slot 0
    bool modifyShared = true;  // otherwise the renderer gets a copy of its own
    int delayFrameCount = 0;
    bool applyAtEndOfFrame = false;

private:
    void OnEnable() override;

    Routine ApplyWhenDue();
};
