#pragma once

#include <vector>

#include "Engine/Core/NamedEnum.h"
#include "Foundation/Utilities/PooledObject.h"

class Body;
class Cannon;
class TrailRenderer;
struct ContactPoint;

/// A cannon's shot. It flies nose (its up axis) first, bounces, and ends in a blast.
class Projectile : public PooledObject {
public:
    /// After a bounce it flies on like a ball, back the way it came, straight up off a floor, or as the
    /// physics has it.
    NAMED_MEMBER_ENUM(BounceMode, Forward, Backward, UpNormal, None);

    static void Describe(Schema<Projectile>& schema);

    /// Launches a shot that was just spawned. A `detonationDelay` of 0 means no fuse.
    void Init(Cannon& cannon, Vec3 velocity, float detonationDelay);
    /// Pushes bodies away, kills the character if it is near and in sight, sets off the explosive triggers
    /// around, and recycles the shot.
    void Detonate();
    /// Holds it still (false), or gives back its velocity and spin (true).
    void SetPhysicsEnabled(bool enable);

    void OnSpawn(const AnyTemplate& source) override;
    void OnRecycle() override;

    Handle<Body> rb;
    Handle<Collider> collider;
    Handle<TrailRenderer> trail;
    std::vector<Template<TimedDestroy>> detonatePfx;  // one is picked for each blast
    float explosionRadius = 1;
    float explosionForce = 0;  // the impulse of each ray
    int detonationCasts = 0;
    LayerMask detonationForceLayers;
    LayerMask autoDetonationLayers;  // touching one of these sets it off
    float triggerRadius = 0;
    // Over these speeds it turns ever faster into its flight.
    float rotationSpeedMin = 0, rotationSpeedMax = 0;
    BounceMode bounceMode = BounceMode::None;
    float bounceMultiplier = 1;

private:
    void OnPhysicsStep() override;
    void OnCollisionBegin(const Collision& collision) override;

    Routine Launch(Vec2 velocity);
    Vec2 VelocityAfterBounce(const ContactPoint& contact) const;
    void PushBodiesAway() const;
    bool ReachesPlayer() const;
    void FireTriggers(Vec2 position) const;

    Handle<Cannon> cannon;
    bool restoreVelocities = false;
    Vec2 storedVelocity;
    float storedAngularVelocity = 0;
    int framesSinceCollision = 0;
};
