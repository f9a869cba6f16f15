/*
 * Runs a claw that strikes at a tagged target and carries off what it catches. `OnFrame` looks
 * below and starts `TriggerMovement`, which descends, has `Grab` take the colliders that the
 * trigger callbacks have gathered, and rises. After a miss the claw can strike again once it is
 * back up; after a catch `triggered` stays set until `Init` lets go. `held` keeps each body's
 * former parent and type for that moment.
 */
#include "LevelPlay/Devices/Grabber.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Foundation/Utilities/Routines.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Level/LevelSegment.h"

REGISTER_COMPONENT(Grabber);

namespace {

void Pin(Body& body) {
    body.SetType(BodyType::Kinematic);
    // A kinematic body would keep drifting at its old velocity instead of hanging still in the
    // claw.
    body.SetVelocity({});
    body.SetAngularVelocity(0);
}

}  // namespace

void Grabber::Describe(Schema<Grabber>& schema) {
    schema.Field("effectedTags", &Grabber::effectedTags)
        .Field("raycastLayers", &Grabber::raycastLayers)
        .Field("downMovementTime", &Grabber::downMovementTime)
        .Field("downMovementCurve", &Grabber::downMovementCurve)
        .Field("upMovementTime", &Grabber::upMovementTime)
        .Field("upMovementCurve", &Grabber::upMovementCurve)
        .Field("anim", &Grabber::anim);
}

void Grabber::OnWake() { initPos = Vec2(Owner().Position()); }

void Grabber::Init(LevelSegment& segment) {
    Wake();
    Owner().SetTag("Kill");
    // A strike still under way would go on moving the claw after it is put back.
    StopAllRoutines();
    transformsInGrabber.clear();
    if (grabbed) {
        LetGo();
        // The level has put its bodies back while one of them still hung below the claw.
        segment.ResetRigidbodies();
    }
    Owner().SetPosition(Vec3(initPos, 0));
    triggered = grabbed = false;
    Show("Idle");
}

void Grabber::OnFrame() {
    const Vec2 down = Rotated({0, -1}, Owner().Angle());
    const auto hit = Physics::Raycast(Vec2(Owner().Position()), down, RaycastDist, {raycastLayers});
    if (!hit || !effectedTags.Contains(hit->collider->Owner().Tag())) return;
    // The descent reads this at each step, so a target seen again during the strike shifts the
    // point it heads for.
    targetPoint = hit->point;
    if (!triggered) StartRoutine(TriggerMovement());
}

void Grabber::OnPhysicsStep() {
    // The end of a hint pause sets every body loose.
    for (const Held& prey : held)
        if (StillHolds(prey) && prey.body->Type() == BodyType::Dynamic) Pin(*prey.body);
}

void Grabber::OnTriggerBegin(Collider& other) {
    // Whatever its tag, the pen must not become part of a level and be destroyed with it.
    if (DrawingManager::MouseCollider() == &other) return;
    if (effectedTags.Contains(other.Owner().Tag())) transformsInGrabber.emplace_back(other);
}

void Grabber::OnTriggerEnd(Collider& other) { std::erase(transformsInGrabber, &other); }

Routine Grabber::TriggerMovement() {
    triggered = true;
    Show("Strike");
    const auto descend = [this](float t) {
        Owner().SetPosition(Vec3(Lerp(initPos, targetPoint, downMovementCurve.Evaluate(t)), 0));
    };
    co_await VaskUtils::TimerLoop(downMovementTime, descend);
    // Gives the trigger callbacks a frame at the lowest point before `Grab` reads their list.
    co_await OneFrame();

    Grab();
    Show(grabbed ? "Hold" : "Miss");
    // The starting point is copied once, as the claw's own position changes with each step of the
    // rise.
    const auto rise = [this, grabPoint = Vec2(Owner().Position())](float t) {
        Owner().SetPosition(Vec3(Lerp(grabPoint, initPos, upMovementCurve.Evaluate(t)), 0));
    };
    co_await VaskUtils::TimerLoop(upMovementTime, rise);
    triggered = grabbed;
}

void Grabber::Grab() {
    // Goes over a copy, since pinning and reparenting may begin or end overlaps and so change the
    // list.
    for (const auto& inside : std::vector(transformsInGrabber)) {
        const Handle<Body> body = inside && inside->IsActiveAndEnabled() ? inside->AttachedBody() : nullptr;
        // A body with two colliders inside the trigger would otherwise be held twice, the second
        // time with the claw as its former parent and Kinematic as its former type.
        if (!body || body->Owner().IsWithin(Owner())) continue;
        held.push_back({body, body->Owner().Parent(), body->Type()});
        Pin(*body);
        body->Owner().SetParent(Owner());
        grabbed = true;
    }
    // A claw that holds something no longer carries the tag that kills; `Init` gives it back.
    if (grabbed) Owner().SetTag("Untagged");
}

void Grabber::LetGo() {
    for (const Held& prey : std::exchange(held, {})) {
        if (!StillHolds(prey)) continue;
        prey.body->Owner().SetParent(prey.formerParent);
        // A body that has been given another type in the meantime keeps it.
        if (prey.body->Type() == BodyType::Kinematic) prey.body->SetType(prey.formerType);
    }
}

// A line or the character may have been recycled out of the claw, and be in use elsewhere by now.
bool Grabber::StillHolds(const Held& prey) const {
    return prey.body && prey.body->Owner().Parent() == &Owner();
}

void Grabber::Show(const char* state) const {
    if (anim) anim->Play(state);
}
