#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

class Collider;

/// A dynamic body falls and is pushed; a kinematic one moves at its own velocity through whatever comes.
NAMED_ENUM(BodyType, Dynamic, Kinematic, Static);

/// Makes its object, with the colliders on it and below it, one rigid body. The object's pose follows the
/// simulation; moving the object puts the body there at the next step.
class Body : public Component {
public:
    static void Describe(Schema<Body>& schema);

    BodyType Type() const { return type; }
    /// Becoming static stops the body.
    void SetType(BodyType newType);

    /// A body that is not simulated keeps its state, but neither moves nor touches nor shows in queries.
    bool Simulated() const { return simulated; }
    void SetSimulated(bool on);

    /// Of the centre of mass, in units a second. A static body ignores what it is given.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 newVelocity);
    /// In degrees a second, anticlockwise.
    float AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);

    /// The object's world position, and its angle in degrees.
    Vec2 Position() const { return Owner().Position(); }
    float Rotation() const { return Owner().Angle(); }
    void SetRotation(float degrees) { Owner().SetAngle(degrees); }

    /// Acts through the centre of mass during the next step.
    void AddForce(Vec2 force);
    /// Strikes the body at a world point, at the start of the next step.
    void AddImpulse(Vec2 impulse, Vec2 at);

    /// Every collider that belongs to this body, enabled or not.
    std::vector<Handle<Collider>> AttachedColliders() const;

    float mass = 1;
    /// In the object's own axes, unscaled. Without one, the middle of the colliders' area.
    std::optional<Vec2> centerOfMass;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool freezeRotation = false;
    bool freezeX = false;

private:
    friend class BodyProxy;

    struct Impulse {
        Vec2 impulse, at;
    };

    void OnEnable() override;
    void OnDisable() override;

    BodyType type = BodyType::Dynamic;
    bool simulated = true;
    Vec2 velocity{0};
    float angularVelocity = 0;
    Vec2 pendingForce{0};
    std::vector<Impulse> pendingImpulses;
};
