/*
 * Lets the object's static body fall when the level calls Open, by making it dynamic.
 */
#include "LevelPlay/Devices/TrapDoor.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Body.h"

REGISTER_COMPONENT(TrapDoor);

void TrapDoor::Describe(Schema<TrapDoor>& schema) { schema.Operation("Open", &TrapDoor::Open); }

void TrapDoor::Open() { Get<Body>()->SetType(BodyType::Dynamic); }
