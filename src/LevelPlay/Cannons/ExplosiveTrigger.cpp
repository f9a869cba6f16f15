/*
 * Registers the component and names its two events and its `Trigger` call for the schema.
 */
#include "LevelPlay/Cannons/ExplosiveTrigger.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(ExplosiveTrigger);

void ExplosiveTrigger::Describe(Schema<ExplosiveTrigger>& schema) {
    schema.Field("onTrigger", &ExplosiveTrigger::onTrigger)
        .Field("onReset", &ExplosiveTrigger::onReset)
        .Operation("Trigger", &ExplosiveTrigger::Trigger);
}
