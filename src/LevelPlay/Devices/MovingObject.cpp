/*
 * Moves an object between its authored pose and a target by a progress value from 0 to 1, which a
 * curve turns into the share of the way. `Move` starts `Travel` as a routine on the level; it
 * feeds each progress to `StepTo`, which refuses it in a pause or when a line is in the way, and
 * otherwise passes it to `TakePose`. `currentPos` lets a new run go on from where the last one
 * stopped. `OnLoaded` must have saved the pose, and `Init` the level, before a move.
 */
#include "LevelPlay/Devices/MovingObject.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "LevelPlay/Level/LevelSegment.h"

using Tandrel::Game;

REGISTER_COMPONENT(MovingObject);

namespace {

constexpr int UsualHits = 10;

// Wraps negative values too: -0.25 gives 0.75.
float Fraction(float value) { return value - std::floor(value); }

}  // namespace

void MovingObject::Describe(Schema<MovingObject>& schema) {
    schema.Field("interactionWithLine", &MovingObject::interactionWithLine)
        .Field("target", &MovingObject::target)
        .Field("targetRotation", &MovingObject::targetRotation)
        .Field("travelTime", &MovingObject::travelTime)
        .Field("travelCurve", &MovingObject::travelCurve)
        .Field("initCurvePos", &MovingObject::initCurvePos)
        .Field("loop", &MovingObject::loop)
        .Field("startOnAwake", &MovingObject::startOnAwake)
        .Field("sfxLoop", &MovingObject::sfxLoop)
        .Field("sfxBump", &MovingObject::sfxBump)
        .Field("onCompleteMove", &MovingObject::onCompleteMove)
        .Field("onCompleteMoveBack", &MovingObject::onCompleteMoveBack)
        .Operation("Move", static_cast<void (MovingObject::*)()>(&MovingObject::Move))
        .Operation("MoveBack", &MovingObject::MoveBack);
}

void MovingObject::OnLoaded() {
    // `SnapToHintPos` and `GetPosAtTime` divide by it.
    if (travelTime <= 0) throw Failure("a mover's travelTime must be above 0");
    initPos = Owner().LocalPosition();
    initRot = Owner().LocalRotation();
    hits.reserve(UsualHits);
}

void MovingObject::Init(LevelSegment& level) {
    Halt();
    segment = level;
    collider = Get<Collider>();
    blocked = heldForHint = false;
    // Returns without starting the mover, which then waits at its hint pose for `MoveFromHint`.
    if (level.HintUsed() && startOnAwake) return SnapToHintPos(level.hintPauseTime);
    TakePose(initCurvePos);
    if (startOnAwake) Move();
}

void MovingObject::Move(bool backwards) {
    // Two runs at once would both set the pose.
    movementIe.Stop();
    heldForHint = false;
    // On the level, whose routines every transition stops.
    if (segment->Owner().IsActive()) movementIe = segment->StartRoutine(Travel(backwards));
}

Routine MovingObject::Travel(bool backwards) {
    const auto step = [this](float progress) { return StepTo(progress); };
    // The first lap starts at the current progress, later ones at the same end again, 0 forwards
    // or 1 backwards. A looping mover therefore comes back smoothly only if its curve does.
    for (float from = currentPos;; from = backwards ? 1 : 0) {
        co_await VaskUtils::TimerLoopWithUpdateCondition(travelTime, step, {}, backwards,
                                                         /*smoothStep=*/false, from);
        if (!loop) break;
        // The last step of a lap must count too, or a pause or a line there would be jumped.
        do {
            co_await OneFrame();
        } while (currentPos != (backwards ? 0 : 1) && !StepTo(backwards ? 0 : 1));
    }
    StopLoopSound();
    lastMovedTime = Time::Now();
    (backwards ? onCompleteMoveBack : onCompleteMove).Invoke();
}

bool MovingObject::StepTo(float progress) {
    if (Game::Paused()) return false;
    if (interactionWithLine == InteractionWithLine::DontCross && LineInTheWay(progress)) {
        StopLoopSound();
        // `blocked` makes the bump sound once when the way closes, not at each refused step.
        if (!std::exchange(blocked, true)) Audio::Play(sfxBump);
        return false;
    }
    blocked = false;
    TakePose(progress);
    if (!audioPlaying && Owner().IsActive()) {
        audioPlaying = true;
        Audio::Play(sfxLoop);
    }
    return true;
}

bool MovingObject::LineInTheWay(float progress) {
    // The goal is local, so it goes through the parent, which the object must have, to be compared
    // with the world position.
    const Vec2 step(Owner().Parent()->ToWorld(LocalPositionAt(progress)) - Owner().Position());
    collider->Cast(Normalized(step), glm::length(step), hits);
    return std::ranges::any_of(hits, [](const RayHit& hit) { return hit.collider->Owner().HasTag("Drawn"); });
}

Vec3 MovingObject::LocalPositionAt(float progress) const {
    // The clamp keeps a curve that overshoots, say to 1.1, from carrying the object past its
    // target.
    return initPos + target * Clamp01(travelCurve.Evaluate(progress));
}

void MovingObject::TakePose(float progress) {
    currentPos = progress;
    Owner().SetLocalPosition(LocalPositionAt(progress));
    Owner().SetLocalRotation(Slerp(initRot, RotationEuler(targetRotation), travelCurve.Evaluate(progress)));
}

void MovingObject::SnapToHintPos(float time) {
    if (!startOnAwake) return;
    Halt();
    heldForHint = true;
    // Counts in laps and drops the whole ones: a start of 0.5, a time of 1.5 and a travel time of
    // 2 make 1.25, so the pose is that of progress 0.25.
    TakePose(Fraction(initCurvePos + time / travelTime));
}

void MovingObject::MoveFromHint() {
    if (heldForHint) Move();
}

Vec3 MovingObject::GetPosAtTime(float time) const {
    // Folds time into a path there and back. Starting at 0 with a travel time of 2, a time of 2
    // gives progress 1, and a time of 3 gives 1 - |2 * 0.75 - 1| = 0.5, halfway back.
    const float progress = 1 - std::abs(2 * Fraction((initCurvePos + time / travelTime) / 2) - 1);
    return Owner().Position() + target * Clamp01(travelCurve.Evaluate(progress));
}

void MovingObject::Halt() {
    movementIe.Stop();
    StopLoopSound();
}

void MovingObject::StopLoopSound() {
    // The flag makes repeated calls harmless, as when a halted mover is then disabled.
    if (std::exchange(audioPlaying, false)) Audio::Stop(sfxLoop);
}
