/*
 * Runs a button that goes down on a hard enough tagged hit and comes up once nothing tagged
 * touches it. `OnCollisionBegin` raises `onPush` and starts the mover; `OnFrame` then polls until
 * the mover has rested and the contacts are clear, raises `onRelease` and sends it back. `pushed`
 * decides which of the two may act.
 */
#include "LevelPlay/Devices/PhysicsButton.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Game/Game.h"
#include "LevelPlay/Devices/HintPause.h"
#include "LevelPlay/Devices/MovingObject.h"

REGISTER_COMPONENT(PhysicsButton);

namespace {

constexpr int UsualContacts = 100;

}  // namespace

void PhysicsButton::Describe(Schema<PhysicsButton>& schema) {
    schema.Field("effectedTags", &PhysicsButton::effectedTags)
        .Field("buttonMovement", &PhysicsButton::buttonMovement)
        .Field("minImpactForce", &PhysicsButton::minImpactForce)
        .Field("onPush", &PhysicsButton::onPush)
        .Field("onRelease", &PhysicsButton::onRelease);
}

void PhysicsButton::OnLoaded() {
    if (!buttonMovement) buttonMovement = Get<MovingObject>();
    collider = Get<Collider>();
    contacts.reserve(UsualContacts);
}

void PhysicsButton::Init(LevelSegment&) { pushed = false; }

bool PhysicsButton::ReadyToMove() const {
    // The rest is counted from the end of the mover's last run, not from the push.
    return !buttonMovement->IsMoving() &&
           Time::Now() - buttonMovement->LastMovedTime() > MinTimeSinceLastMovement;
}

void PhysicsButton::OnCollisionBegin(const Collision& collision) {
    if (pushed || !effectedTags.Contains(collision.collider.Owner().Tag())) return;
    const auto hardEnough = [&](const ContactPoint& contact) {
        return contact.normalImpulse >= minImpactForce;
    };
    if (std::ranges::none_of(collision.contacts, hardEnough)) return;
    Audio::Play("Train_ButtonPress");
    onPush.Invoke();
    buttonMovement->Move();
    pushed = true;
}

void PhysicsButton::OnFrame() {
    // Frozen bodies touch nothing, but they have not left.
    if (Tandrel::Game::Paused() || JustUnpaused()) return;
    // The contact query comes last, so it is made only for a pushed button whose mover has rested.
    if (!pushed || !ReadyToMove() || HeldDown()) return;
    onRelease.Invoke();
    buttonMovement->MoveBack();
    pushed = false;
}

bool PhysicsButton::HeldDown() {
    collider->GetContacts(contacts);
    return std::ranges::any_of(contacts, [&](const Handle<Collider>& other) {
        // A collider that is gone or switched off does not hold the button down, even if it is
        // still listed.
        return other && other->IsActiveAndEnabled() && effectedTags.Contains(other->Owner().Tag());
    });
}
