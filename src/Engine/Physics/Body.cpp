/*
 * A physics body as a component. It is in the current PhysicsWorld only while enabled and
 * simulated, and OnEnable and OnDisable keep that so. Velocities, forces and impulses from callers
 * are checked before they are stored, and forces and impulses gather here as pending.
 */
#include "Engine/Physics/Body.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Box2D/Convert.h"
#include "Engine/Physics/Box2D/PhysicsWorld.h"

REGISTER_COMPONENT(Body);

namespace {

template <class T>
T Checked(T value, const char* what) {
    // Fail throws, so the caller's assignment does not happen and the body keeps its old value.
    if (!Workable(value)) Fail("A body's {} must be a number of a sane size", what);
    return value;
}

}  // namespace

void Body::Describe(Schema<Body>& schema) {
    schema.Field("type", &Body::type)
        .Field("simulated", &Body::simulated)
        .Field("mass", &Body::mass)
        .Field("centerOfMass", &Body::centerOfMass)
        .Field("gravityScale", &Body::gravityScale)
        .Field("linearDamping", &Body::linearDamping)
        .Field("angularDamping", &Body::angularDamping)
        .Field("freezeRotation", &Body::freezeRotation)
        .Field("freezeX", &Body::freezeX)
        .Operation("SetType", &Body::SetType)
        .Operation("SetSimulated", &Body::SetSimulated, Caller::Code)
        .Operation("SetVelocity", &Body::SetVelocity, Caller::Code)
        .Operation("SetAngularVelocity", &Body::SetAngularVelocity, Caller::Code);
}

void Body::SetType(BodyType newType) {
    type = newType;
    // The velocity setters ignore a static body, so whatever motion it had must be cleared here.
    if (type != BodyType::Static) return;
    velocity = Vec2(0);
    angularVelocity = 0;
}

void Body::SetSimulated(bool on) {
    simulated = on;
    // Changing the flag alone would leave the world's membership as it was. An inactive body is
    // only removed, and joins when it is next enabled.
    IsActiveAndEnabled() ? OnEnable() : OnDisable();
}

void Body::SetVelocity(Vec2 newVelocity) {
    if (type != BodyType::Static) velocity = Checked(newVelocity, "velocity");
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    if (type != BodyType::Static) angularVelocity = Checked(degreesPerSecond, "angular velocity");
}

void Body::AddForce(Vec2 force) {
    // Without simulation the push is dropped, not saved for later.
    if (simulated) pendingForce += Checked(force, "force");
}

void Body::AddImpulse(Vec2 impulse, Vec2 at) {
    // Impulses are kept one by one, because each has its own point, while forces are summed.
    if (simulated) pendingImpulses.push_back({Checked(impulse, "impulse"), Checked(at, "point of impact")});
}

std::vector<Handle<Collider>> Body::AttachedColliders() const {
    auto colliders = Owner().GetAllBelow<Collider>(Include::All);
    // Lying below the owner is not enough, since a collider there may be attached to another body.
    std::erase_if(colliders,
                  [&](const Handle<Collider>& collider) { return collider->AttachedBody() != this; });
    return colliders;
}

// Switching simulation off on an active body also comes through here, hence the removal. Remove
// can therefore be called for a body that was not added.
void Body::OnEnable() { simulated ? PhysicsWorld::Current().Add(*this) : OnDisable(); }

void Body::OnDisable() { PhysicsWorld::Current().Remove(*this); }
