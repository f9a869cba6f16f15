/*
 * Adds a small turn each frame, scaled by the frame's time so that the speed does not depend on
 * the frame rate.
 */
#include "Foundation/Visuals/Rotator.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

REGISTER_COMPONENT(Rotator);

void Rotator::Describe(Schema<Rotator>& schema) {
    schema.Field("speed", &Rotator::speed)
        .Field("vector", &Rotator::vector)
        .Field("randomOffset", &Rotator::randomOffset)
        .Field("space", &Rotator::space);
}

void Rotator::OnStart() {
    if (randomOffset) Turn(static_cast<float>(Random::Between(0, 360)), Space::Self);
}

void Rotator::OnFrame() { Turn(speed * Time::Delta(), space); }

void Rotator::Turn(float amount, Space axes) {
    // The amount scales the whole vector: (0, 2, 0) times 90 turns by 180 degrees about y.
    const Quat turn = RotationEuler(vector * amount);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // Normalising stops rounding errors from building up.
    if (axes == Space::Self)
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
    else
        Owner().SetRotation(glm::normalize(turn * Owner().Rotation()));
}
