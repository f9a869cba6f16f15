#pragma once

#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

/// Turns its object by `vector` times `speed` degrees a second.
class Rotator : public Component {
public:
    NAMED_MEMBER_ENUM(Space, Self, World);

    static void Describe(Schema<Rotator>& schema);

    float speed = 1;

private:
    void OnStart() override;
    void OnFrame() override;
    void Turn(float amount, Space axes);

    Vec3 vector;
    bool randomOffset = false;
    Space space = Space::Self;
};
