#pragma once

#include <optional>

#include "Engine/Physics/Body.h"

/// Holds the `Body` of its own object to another body or to the world, while both are simulated. Joined
/// bodies do not collide. Anchors are in their body's own space; changing one remakes the joint.
class Joint : public Component {
public:
    Vec2 anchor{0};
    /// None: the world.
    Handle<Body> connectedBody;
    /// Without one, it is set to where `anchor` lies at the first step after the joint is enabled.
    std::optional<Vec2> connectedAnchor;

    /// The body of its own object.
    Handle<Body> AttachedBody() const { return Get<Body>(); }
    /// The two anchors in the world.
    Vec2 WorldAnchor() const;
    Vec2 WorldConnectedAnchor() const;

protected:
    template <class T>
    static void DescribeAnchors(Schema<T>& schema) {
        schema.Field("anchor", &Joint::anchor)
            .Field("connectedBody", &Joint::connectedBody)
            .Field("connectedAnchor", &Joint::connectedAnchor);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A rod between the anchors, or a rope.
class DistanceJoint : public Joint {
public:
    static void Describe(Schema<DistanceJoint>& schema);

    /// 0: set to the anchors' distance at the first step after the joint is enabled.
    float distance = 0;
    /// A rope: the anchors may come closer.
    bool maxDistanceOnly = false;
};

/// Pins the anchors together and lets the bodies turn.
class HingeJoint : public Joint {
public:
    static void Describe(Schema<HingeJoint>& schema);

    /// Least and greatest angle of this body to the other, in degrees.
    std::optional<Vec2> limits;
    /// The motor turns this body at that many degrees a second, or brakes it at 0, as far as its torque goes.
    float motorSpeed = 0;
    float maxMotorTorque = 0;
};

/// Pulls the anchor of a dynamic body towards a world point, like a spring. It has no connected body.
class TargetJoint : public Joint {
public:
    static void Describe(Schema<TargetJoint>& schema);

    /// Without one, it is set to where the anchor lies.
    std::optional<Vec2> target;
    float frequency = 5;  ///< In hertz. Far above the step rate, and undamped, it arrives in one step.
    float dampingRatio = 1;
    float maxForce = 1000;
};
