#pragma once

#include <vector>

#include "Engine/Assets/Template.h"
#include "Engine/Physics/Collision.h"
#include "Foundation/Utilities/PooledObject.h"

class BloodSplat;
class Body;
class CharacterArt;
class LevelSegment;
class TimedDestroy;

/// The character. Once play begins it walks on by itself, until it wins, is killed or stays stuck.
class Player : public PooledObject {
public:
    static constexpr int MaxContacts = 30;

    static void Describe(Schema<Player>& schema);

    /// Readies it for an attempt: in the level's skin, facing right, and not simulated until play begins.
    void Restart(const LevelSegment& level);
    /// Ends the attempt, with the killer's cutscene if it has one. Outside play it does nothing.
    void Kill(Handle<Object> killer);
    /// Starts to watch for standing still, which ends in a countdown and death.
    void StartBlockedCheck();
    /// Turns it to walk right (forward) or left.
    void SetDirection(bool movingForward);

    /// Whether that is the main collider of the character in play. Its head has another, so a trigger that
    /// goes by the tag meets it twice.
    static bool IsMainCollider(const Collider& collider);

    /// The skin that it wears.
    Handle<CharacterArt> CurrentArt() const { return currentArt; }
    void SetCurrentArt(Handle<CharacterArt> art) { currentArt = art; }
    /// The profile's count.
    static int TotalDeaths();
    static void SetTotalDeaths(int deaths);

    /// Starts a new set of splats, on the killer and on the surfaces around.
    void SpawnBloodDecals(Handle<Object> killer);
    /// Adds a splat on `target`, at that world point, to the newest set.
    void SpawnBlood(Object& target, float x, float y);
    /// Keeps the splats of the last `numSplatCasts` deaths.
    void ClearExcessBlood() const;
    static void ClearAllBlood();

    Handle<Object> artContainer;
    Handle<Body> rb;
    Handle<Collider> collider;
    float speed = 1;                // units a second
    float maxIncline = 45;          // degrees
    float tooSteepCooldown = 0.2f;  // seconds for which it keeps pushing against a steeper slope
    float deathImpactSpeed = 0, deathImpactImpulse = 0;  // a blow from above must exceed both to kill
    float deathDelay = 0.5f;
    float minMovementSpeed = 0, maxBlockageTime = 0;  // slower than this for this long is stuck
    Template<TimedDestroy> deathPfx;
    LayerMask killCastLayers;  // what can stand between it and a killer
    std::vector<Template<BloodSplat>> splatDecals;
    float splatCastDistance = 0, splatDecalDistance = 0;
    int numSplatCasts = 0;
    LayerMask splatCastLayers;

private:
    void OnLoaded() override;
    void OnPhysicsStep() override;
    void OnCollisionBegin(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerBegin(Collider& other) override;

    void SetCharacterArt(const Template<CharacterArt>& skin);
    bool MayDrive();
    bool IsBlocked() const;
    void StartBlockedCountdown();
    void DieOnTheSpot();

    Handle<CharacterArt> currentArt;
    float directionMultiplier = 1;
    float initScaleX = 1;
    double lastNonSteepStep = 0;
    int killFrames = 2;  // steps of contact until a hidden killer kills
    std::vector<ContactPoint> contacts;
};
