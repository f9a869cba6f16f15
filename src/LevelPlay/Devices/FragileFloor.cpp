/*
 * Breaks a floor in two touches. The first tagged collision swaps the sprite and notes the time;
 * one after the cooldown switches the object off. `Init` undoes both.
 */
#include "LevelPlay/Devices/FragileFloor.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "LevelPlay/Devices/HintPause.h"
#include "LevelPlay/Level/TimedEffect.h"

REGISTER_COMPONENT(FragileFloor);

namespace {

constexpr float EffectSeconds = 3;

}  // namespace

void FragileFloor::Describe(Schema<FragileFloor>& schema) {
    schema.Field("effectedTags", &FragileFloor::effectedTags)
        .Field("spriteRenderer", &FragileFloor::spriteRenderer)
        .Field("triggerSprite", &FragileFloor::triggerSprite)
        .Field("triggerPfx", &FragileFloor::triggerPfx)
        .Field("destructionPfx", &FragileFloor::destructionPfx);
}

void FragileFloor::OnWake() { initialSprite = spriteRenderer->sprite; }

void FragileFloor::Init(LevelSegment&) {
    // `OnWake` has to save the authored sprite before it is put back below.
    Wake();
    Owner().SetActive(true);
    triggered = false;
    spriteRenderer->sprite = initialSprite;
}

void FragileFloor::OnCollisionBegin(const Collision& collision) {
    // Contacts that begin anew after a hint pause would otherwise crack or break the floor under a
    // body that never left it.
    if (JustUnpaused() || !effectedTags.Contains(collision.collider.Owner().Tag())) return;
    if (!triggered) {
        ShowTimedEffect(triggerPfx, Owner().Position(), EffectSeconds);
        spriteRenderer->sprite = triggerSprite;
        triggered = true;
        // Touches within the cooldown do not renew this: after a first touch at 10.0, one at 10.05
        // is ignored and one at 10.2 breaks the floor.
        triggerTime = Time::Now();
    } else if (Time::Now() - triggerTime > TriggerCooldown) {
        ShowTimedEffect(destructionPfx, Owner().Position(), EffectSeconds);
        Owner().SetActive(false);
    }
}
