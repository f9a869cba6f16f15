/*
 * Passes on to the level's events: onTrigger fires when the player's main collider comes in, not
 * for other colliders, and onReset fires from Init.
 */
#include "LevelPlay/Devices/TriggerArea.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Collider.h"
#include "LevelPlay/Player/Player.h"

REGISTER_COMPONENT(TriggerArea);

void TriggerArea::Describe(Schema<TriggerArea>& schema) {
    schema.Field("onTrigger", &TriggerArea::onTrigger).Field("onReset", &TriggerArea::onReset);
}

void TriggerArea::OnTriggerBegin(Collider& other) {
    if (Player::IsMainCollider(other)) onTrigger.Invoke();
}
