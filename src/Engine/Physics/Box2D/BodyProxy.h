#pragma once

#include <box2d/b2_body.h>

#include "Engine/Physics/Body.h"

class b2World;

/// Keeps one Box2D body in step with an object: the object of a `Body`, or of a collider that has none.
class BodyProxy {
public:
    struct Pose {
        Vec2 position{0};
        float angle = 0;  ///< Radians.

        static Pose Of(const Object& object);
        bool operator==(const Pose&) const = default;
    };

    BodyProxy(b2World& world, Object& object, Body* body);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    /// Hands over what the game changed since the last step.
    void BeforeStep(float seconds);
    /// Hands back what the step changed.
    void AfterStep();
    /// Must follow every change of the fixtures.
    void Reshaped() { massStale = true; }
    /// Swaps Box2D bodies, with all that is known of them, with another proxy. Each catches up with its own
    /// object before the next step.
    void TradeSolids(BodyProxy& other);

    /// How fast a world point of the body moved before the step was solved.
    Vec2 VelocityBefore(Vec2 point) const;

    b2Body& Solid() const { return *solid; }
    Object& Owner() const { return *object; }
    Handle<Body> Source() const { return body; }
    /// Whether it stands in for a collider that has no body.
    bool Bodiless() const { return bodiless; }

private:
    void ApplyType();
    void ApplyMass();
    void ApplyMotion();
    void FollowObject(float seconds);
    void Teleport(const Pose& pose);

    Handle<Object> object;
    Handle<Body> body;
    bool bodiless;
    b2Body* solid;

    BodyType type = BodyType::Static;
    Pose lastPose;  // of the object, when it last agreed with the body
    bool massStale = true;
    float appliedMass = 0;
    std::optional<Vec2> appliedCenter;
    float reach = 0;  // from the centre of mass to the furthest corner

    b2Vec2 centerBefore{0, 0}, velocityBefore{0, 0};
    float spinBefore = 0;
};
