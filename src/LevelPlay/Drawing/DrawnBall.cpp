/*
 * Readies a pooled ball for its return: the radius is cleared and the body leaves the simulation
 * before the base class recycles it, so an idle ball hits nothing.
 */
#include "LevelPlay/Drawing/DrawnBall.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Renderer.h"

REGISTER_COMPONENT(DrawnBall);

void DrawnBall::Describe(Schema<DrawnBall>& schema) {
    schema.Field("renderer", &DrawnBall::renderer)
        .Field("rigidbody", &DrawnBall::rigidbody)
        .Field("collider", &DrawnBall::collider)
        .Field("radius", &DrawnBall::radius);
}

void DrawnBall::OnRecycle() {
    radius = 0;
    rigidbody->SetSimulated(false);
    PooledObject::OnRecycle();
}
