#pragma once

#include <span>

#include "Engine/Core/Math.h"

class Collider;

/// A point at which two solid colliders touch, as one of them, the receiver, feels it.
struct ContactPoint {
    Vec2 point;             ///< In the world.
    Vec2 normal;            ///< Points towards the receiver: up, for something standing on a floor.
    Vec2 relativeVelocity;  ///< The other's velocity minus the receiver's, from before the step.
    float normalImpulse;    ///< What the solver spent in the step to keep the two apart.
};

/// What a collision callback is told. It is valid during the call only.
struct Collision {
    Collider& collider;  ///< The other one.
    /// At least one when a collision begins or stays, none when it ends.
    std::span<const ContactPoint> contacts;
};
