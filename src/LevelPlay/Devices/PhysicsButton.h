#pragma once

#include <vector>

#include "Engine/Assets/Event.h"
#include "LevelPlay/Level/ResettableObject.h"

class MovingObject;

/// Goes down under a hard enough blow of a tagged body, and comes up once none rests on it.
class PhysicsButton : public ResettableObject {
public:
    static constexpr float MinTimeSinceLastMovement = 0.5f;

    static void Describe(Schema<PhysicsButton>& schema);

    void Init(LevelSegment& segment) override;
    /// Its mover has stood still for long enough.
    bool ReadyToMove() const;

    TagSet effectedTags{"Player", "Drawn"};
    Handle<MovingObject> buttonMovement;  // by default the one on its own object
    float minImpactForce = 0;             // normal impulse
    Event onPush, onRelease;

private:
    void OnLoaded() override;
    void OnCollisionBegin(const Collision& collision) override;
    void OnFrame() override;

    bool HeldDown();

    bool pushed = false;
    Handle<Collider> collider;
    std::vector<Handle<Collider>> contacts;
};
