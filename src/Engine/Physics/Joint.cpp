/*
 * Ties joints to the physics world: a joint enters the current world when it is enabled and leaves
 * it when it is disabled. The schemas list each kind's fields, and the anchors are turned into
 * world points on request, from where the objects are at that moment.
 */
#include "Engine/Physics/Joint.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Box2D/PhysicsWorld.h"

REGISTER_COMPONENT(DistanceJoint);
REGISTER_COMPONENT(HingeJoint);
REGISTER_COMPONENT(TargetJoint);

Vec2 Joint::WorldAnchor() const { return Owner().ToWorld(Vec3(anchor, 0)); }

// Without a connected anchor both ends coincide. An anchor without a body is a world point already
// and is returned as it is.
Vec2 Joint::WorldConnectedAnchor() const {
    if (!connectedAnchor) return WorldAnchor();
    return connectedBody ? Vec2(connectedBody->Owner().ToWorld(Vec3(*connectedAnchor, 0))) : *connectedAnchor;
}

void Joint::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Joint::OnDisable() { PhysicsWorld::Current().Remove(*this); }

void DistanceJoint::Describe(Schema<DistanceJoint>& schema) {
    DescribeAnchors(schema);
    schema.Field("distance", &DistanceJoint::distance)
        .Field("maxDistanceOnly", &DistanceJoint::maxDistanceOnly);
}

void HingeJoint::Describe(Schema<HingeJoint>& schema) {
    DescribeAnchors(schema);
    schema.Field("limits", &HingeJoint::limits)
        .Field("motorSpeed", &HingeJoint::motorSpeed)
        .Field("maxMotorTorque", &HingeJoint::maxMotorTorque);
}

void TargetJoint::Describe(Schema<TargetJoint>& schema) {
    schema.Field("anchor", &TargetJoint::anchor)
        .Field("target", &TargetJoint::target)
        .Field("frequency", &TargetJoint::frequency)
        .Field("dampingRatio", &TargetJoint::dampingRatio)
        .Field("maxForce", &TargetJoint::maxForce);
}
