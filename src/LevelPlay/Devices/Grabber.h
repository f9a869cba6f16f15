#pragma once

#include <vector>

#include "Engine/Core/Curve.h"
#include "Engine/Physics/Body.h"
#include "LevelPlay/Level/ResettableObject.h"

class Animator;

/// A claw that drops on what it sees below it, and rises with whatever is then inside its trigger. Until it
/// holds something, touching it kills.
class Grabber : public ResettableObject {
public:
    static constexpr float RaycastDist = 15;

    static void Describe(Schema<Grabber>& schema);

    /// Lets go of what it holds, and is armed again.
    void Init(LevelSegment& segment) override;
    /// One strike: down to the target, grab, and up again.
    Routine TriggerMovement();
    bool Grabbed() const { return grabbed; }

    TagSet effectedTags{"Player", "OnDraw"};
    LayerMask raycastLayers;
    float downMovementTime = 0.5f, upMovementTime = 1;
    Curve downMovementCurve, upMovementCurve;
    Handle<Animator> anim;  // optional, with the states "Idle", "Strike", "Miss" and "Hold"

private:
    struct Held {
        Handle<Body> body;
        Handle<Object> formerParent;
        BodyType formerType;
    };

    void OnWake() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

    void Grab();
    void LetGo();
    bool StillHolds(const Held& prey) const;
    void Show(const char* state) const;

    Vec2 initPos, targetPoint;
    bool triggered = false, grabbed = false;
    std::vector<Handle<Collider>> transformsInGrabber;
    std::vector<Held> held;
};
