#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Template.h"
#include "LevelPlay/Level/ResettableObject.h"

class Sprite;
class SpriteRenderer;
class TimedDestroy;

/// Cracks at the first tagged touch and breaks at the next; whole again when the level restarts.
class FragileFloor : public ResettableObject {
public:
    /// Seconds within which further touches count as the first.
    static constexpr float TriggerCooldown = 0.1f;

    static void Describe(Schema<FragileFloor>& schema);

    void Init(LevelSegment& segment) override;

    TagSet effectedTags{"Player"};
    Handle<SpriteRenderer> spriteRenderer;
    AssetRef<Sprite> triggerSprite;  // the cracked look
    Template<TimedDestroy> triggerPfx, destructionPfx;

private:
    void OnWake() override;
    void OnCollisionBegin(const Collision& collision) override;

    bool triggered = false;
    double triggerTime = 0;
    AssetRef<Sprite> initialSprite;
};
