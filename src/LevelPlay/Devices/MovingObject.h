#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Event.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/NamedEnum.h"
#include "Engine/Physics/Physics.h"
#include "LevelPlay/Level/ResettableObject.h"

/// Travels between its authored pose and a target pose, once or in a loop. It stands still for a hint pause.
class MovingObject : public ResettableObject {
public:
    /// It shoves drawn lines along, or waits while one is in its way.
    NAMED_MEMBER_ENUM(InteractionWithLine, Push, DontCross);

    static void Describe(Schema<MovingObject>& schema);

    void Init(LevelSegment& segment) override;
    /// Each sets off from wherever it is now.
    void Move(bool backwards);
    void Move() { Move(false); }
    void MoveBack() { Move(true); }
    /// Holds a mover that starts by itself where it would be `time` seconds into its loop.
    void SnapToHintPos(float time);
    /// Lets a mover that is held like that go on.
    void MoveFromHint();
    /// The world position after `time` seconds of going to and fro, for a mover at its authored pose.
    Vec3 GetPosAtTime(float time) const;

    bool IsMoving() const { return movementIe.Running(); }
    /// The game time at which it last came to the end of a run.
    double LastMovedTime() const { return lastMovedTime; }

    InteractionWithLine interactionWithLine = InteractionWithLine::Push;
    Vec3 target;          // from its authored local position
    Vec3 targetRotation;  // local, in degrees
    float travelTime = 1;
    Curve travelCurve;       // from progress to the share of the way covered
    float initCurvePos = 0;  // the progress at which it starts
    bool loop = true;
    bool startOnAwake = true;  // it moves as soon as the level shows, before play begins
    std::string sfxLoop, sfxBump;
    Event onCompleteMove, onCompleteMoveBack;

private:
    void OnLoaded() override;
    void OnDisable() override { StopLoopSound(); }

    Routine Travel(bool backwards);
    /// False when the step does not count, for a pause or a line in the way.
    bool StepTo(float progress);
    bool LineInTheWay(float progress);
    Vec3 LocalPositionAt(float progress) const;
    void TakePose(float progress);
    void Halt();
    void StopLoopSound();

    Vec3 initPos;
    Quat initRot;
    Handle<LevelSegment> segment;
    Handle<Collider> collider;
    std::vector<RayHit> hits;
    RoutineHandle movementIe;
    float currentPos = 0;  // progress, before the curve
    double lastMovedTime = 0;
    bool blocked = false, audioPlaying = false, heldForHint = false;
};
