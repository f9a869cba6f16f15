#include "LevelPlay/Devices/TriggerArea.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Collider.h"
#include "Game/Game.h"
#include "LevelPlay/Player/Player.h"

REGISTER_COMPONENT(TriggerArea);

void TriggerArea::Describe(Schema<TriggerArea>& schema) {
    schema.Field("onTrigger", &TriggerArea::onTrigger).Field("onReset", &TriggerArea::onReset);
}

void TriggerArea::OnTriggerBegin(Collider& other) {
    const Handle<Player> player = Tandrel::Game::PlayerInstance;
    // Not the collider of its head as well, which would count it twice.
    if (player && player->collider == &other) onTrigger.Invoke();
}
