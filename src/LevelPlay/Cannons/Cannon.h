#pragma once

#include <vector>

#include "Engine/Assets/Template.h"
#include "LevelPlay/Level/ResettableObject.h"

class Animator;
class Projectile;

/// Fires shots, on a timer that the level starts or when an event calls `Fire`.
class Cannon : public ResettableObject {
public:
    /// Seconds by which the "Fire" animation leads its shot.
    static constexpr float AnimationPreempt = 5.0f / 12;

    static void Describe(Schema<Cannon>& schema);

    /// Cancels the shots to come and takes back those in flight.
    void Init(LevelSegment& segment) override;
    void StartFireAnim();
    /// Fires now, and again every `loopInterval`. Outside play it does nothing, which ends the loop.
    void Fire();
    /// Holds the shots in flight still (false), or lets them fly on (true).
    void FreezeProjectiles(bool enable);

    /// The shots in flight, oldest first.
    const std::vector<Handle<Projectile>>& ProjectileInstances() const { return projectileInstances; }
    /// For a shot that is being recycled.
    void Forget(const Projectile& shot);

    Template<Projectile> projectilePrefab;
    float projectileForce = 5;  // launch speed, along the locator's up axis
    Handle<Object> projectileSpawnLocator;
    Handle<Animator> anim;
    bool fireUsingEventsInstead = false;
    float initialFireDelay = 1;  // seconds from the start of play
    float detonationDelay = 0;   // each shot's fuse; 0: none
    float loopInterval = 0;      // 0: a single shot

private:
    void OnWake() override;
    void OnDisable() override;

    void RecycleProjectiles();

    std::vector<Handle<Projectile>> projectileInstances;
};
