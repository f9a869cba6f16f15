#pragma once

#include "Foundation/Utilities/PooledObject.h"

class Body;
class CircleCollider;
class Renderer;

/// A stroke that was recognised as a circle.
class DrawnBall : public PooledObject {
public:
    static void Describe(Schema<DrawnBall>& schema);

    void OnRecycle() override;

    Handle<Renderer> renderer;
    Handle<Body> rigidbody;
    Handle<CircleCollider> collider;
    float radius = 0;
};
