/*
 * Keeps one Box2D joint matching its component, as it stands just before a step. Refresh first
 * fills in what the component left open, then drops the joint if an end is unavailable, and
 * rebuilds it if a body or an anchor is not the one it was built with. Whatever Box2D lets change
 * on a living joint goes through Tune, which runs after each successful refresh and relies on the
 * joint being there.
 */
#include "Engine/Physics/Box2D/JointProxy.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "Engine/Physics/Box2D/Convert.h"
#include "Engine/Scene/Object.h"

namespace {

/// A point of an object's own space in the space of its Box2D body, which has no scale.
b2Vec2 OnBody(const BodyProxy* body, Vec2 anchor) {
    // No body means the ground, whose anchor is already in world coordinates. Otherwise an anchor
    // of (1, 0) on an object scaled by 2 becomes (2, 0).
    return ToBox2D(body ? anchor * Vec2(body->Owner().WorldScale()) : anchor);
}

}  // namespace

void JointProxy::Refresh(std::shared_ptr<BodyProxy> newOwn, std::shared_ptr<BodyProxy> newConnected,
                         b2Body& ground) {
    FillInDefaults();
    // A connected body that is named but has no proxy is out of the world, and must not be
    // mistaken for a joint to the ground. Reading `connectedAnchor` relies on the defaults having
    // been filled in.
    const bool joinable = newOwn && newOwn != newConnected && (newConnected || !joint->connectedBody) &&
                          Workable(joint->anchor) && Workable(*joint->connectedAnchor);
    if (!joinable) return Clear();
    if (newOwn != own || newConnected != connected || builtAnchor != joint->anchor ||
        builtConnectedAnchor != *joint->connectedAnchor) {
        // Must come before `own` is replaced, since the old joint is destroyed through the old
        // body's world.
        Clear();
        own = std::move(newOwn);
        connected = std::move(newConnected);
        builtAnchor = joint->anchor;
        builtConnectedAnchor = *joint->connectedAnchor;
        Build(connected ? connected->Solid() : ground);
    }
    Tune();
}

void JointProxy::FillInDefaults() {
    if (!joint->connectedAnchor) {
        const Vec3 here(joint->WorldAnchor(), 0);
        joint->connectedAnchor =
            Vec2(joint->connectedBody ? joint->connectedBody->Owner().ToLocal(here) : here);
    }
    if (auto* rod = dynamic_cast<DistanceJoint*>(&*joint); rod && rod->distance <= 0)
        rod->distance = glm::distance(rod->WorldAnchor(), rod->WorldConnectedAnchor());
    if (auto* pull = dynamic_cast<TargetJoint*>(&*joint); pull && !pull->target)
        pull->target = pull->WorldAnchor();
}

void JointProxy::Build(b2Body& other) {
    const auto create = [&](b2JointDef& definition) {
        // The connected side is always body A, and `pin` orders its anchors to match. A mouse
        // joint pulls body B, so the joint's own body has to be that one.
        definition.bodyA = &other;
        definition.bodyB = &own->Solid();
        solid = other.GetWorld()->CreateJoint(&definition);
    };
    const auto pin = [&](auto definition) {
        definition.localAnchorA = OnBody(connected.get(), builtConnectedAnchor);
        definition.localAnchorB = OnBody(own.get(), builtAnchor);
        create(definition);
    };
    if (dynamic_cast<DistanceJoint*>(&*joint)) {
        pin(b2DistanceJointDef());
    } else if (dynamic_cast<HingeJoint*>(&*joint)) {
        pin(b2RevoluteJointDef());
    } else {
        b2MouseJointDef definition;
        // Box2D takes the point of the body that lies at the target on creation as the one to
        // pull. So the joint starts at the anchor, and Tune then moves the target away.
        definition.target = own->Solid().GetWorldPoint(OnBody(own.get(), builtAnchor));
        create(definition);
    }
}

void JointProxy::Tune() {
    if (const auto* rod = dynamic_cast<DistanceJoint*>(&*joint)) {
        auto& tuned = static_cast<b2DistanceJoint&>(*solid);
        const float length = std::max(rod->distance, b2_linearSlop);
        const float least = rod->maxDistanceOnly ? b2_linearSlop : length;
        if (tuned.GetMaxLength() == length && tuned.GetMinLength() == least) return;
        // Each bound is clamped to the other, so the lower one first gets out of the way.
        tuned.SetMinLength(0);
        tuned.SetMaxLength(length);
        tuned.SetMinLength(least);
        tuned.SetLength(length);
    } else if (const auto* hinge = dynamic_cast<HingeJoint*>(&*joint)) {
        auto& tuned = static_cast<b2RevoluteJoint&>(*solid);
        tuned.EnableLimit(hinge->limits.has_value());
        if (hinge->limits) {
            // Limits may be given in either order: (90, -45) degrees becomes about -0.79 to 1.57
            // radians.
            const Vec2 limits = *hinge->limits * Radians(1);
            tuned.SetLimits(std::min(limits.x, limits.y), std::max(limits.x, limits.y));
        }
        tuned.EnableMotor(hinge->maxMotorTorque > 0);
        tuned.SetMotorSpeed(Radians(hinge->motorSpeed));
        tuned.SetMaxMotorTorque(hinge->maxMotorTorque);
    } else if (const auto* pull = dynamic_cast<TargetJoint*>(&*joint)) {
        auto& tuned = static_cast<b2MouseJoint&>(*solid);
        // A spring of the wanted frequency: mass 2 at frequency 1 and damping ratio 1 gives a
        // stiffness of about 79 and a damping of about 25.
        const float mass = own->Source()->mass, omega = 2 * b2_pi * pull->frequency;
        tuned.SetStiffness(mass * omega * omega);
        tuned.SetDamping(2 * mass * pull->dampingRatio * omega);
        tuned.SetMaxForce(pull->maxForce);
        if (Workable(*pull->target)) tuned.SetTarget(ToBox2D(*pull->target));
    }
}

void JointProxy::Clear() {
    if (solid) own->Solid().GetWorld()->DestroyJoint(solid);
    solid = nullptr;
    own.reset();
    connected.reset();
}
