#pragma once

#include "Engine/Scene/Component.h"

/// Drives its object's body left and right with the keys A and D.
class PlayerMovement : public Component {
public:
    float Speed = 0;  // units a second

private:
    void OnStart() override { Speed = 5; }
    void OnFrame() override;
    void OnPhysicsStep() override;

    float movex = 0;
};
