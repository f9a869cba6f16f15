#include "LevelPlay/Camera/PlayerMovement.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"
#include "Engine/Physics/Body.h"

REGISTER_COMPONENT(PlayerMovement);

void PlayerMovement::OnFrame() { movex = Input::KeyHeld('A') ? -1 : Input::KeyHeld('D') ? 1 : 0; }

void PlayerMovement::OnPhysicsStep() {
    Body& body = *Get<Body>();
    body.SetVelocity({movex * Speed, body.Velocity().y});
}
