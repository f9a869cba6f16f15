#pragma once

#include <memory>

#include "Engine/Physics/Box2D/BodyProxy.h"
#include "Engine/Physics/Joint.h"

class b2Joint;

/// Keeps the Box2D joint of one enabled joint in step with it.
class JointProxy {
public:
    explicit JointProxy(Joint& joint) : joint(&joint) {}
    ~JointProxy() { Clear(); }
    JointProxy(const JointProxy&) = delete;
    JointProxy& operator=(const JointProxy&) = delete;

    /// Joins the two bodies, or nothing while one of them is out of the world. `ground` stands for the world.
    void Refresh(std::shared_ptr<BodyProxy> newOwn, std::shared_ptr<BodyProxy> newConnected, b2Body& ground);

    Joint& Source() const { return *joint; }
    bool Joins(const BodyProxy* body) const { return own.get() == body || connected.get() == body; }

private:
    void FillInDefaults();
    void Build(b2Body& other);
    void Tune();
    void Clear();

    Handle<Joint> joint;
    // Held so that the bodies outlive the joint between them.
    std::shared_ptr<BodyProxy> own, connected;
    b2Joint* solid = nullptr;
    Vec2 builtAnchor{0}, builtConnectedAnchor{0};
};
