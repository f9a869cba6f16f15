/*
 * Forwards the physics calls to the run's current PhysicsWorld and to Casts, so that callers need
 * no Box2D header.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Box2D/Casts.h"
#include "Engine/Physics/Box2D/PhysicsWorld.h"

namespace Physics {

void Step(float seconds) { PhysicsWorld::Current().Step(seconds); }

// The direction is normalised, so the distance counts world units whatever the direction's length:
// (3, 4) becomes (0.6, 0.8).
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, const CastFilter& filter) {
    return Casts::Ray(origin, Normalized(direction), distance, filter);
}

std::optional<RayHit> Linecast(Vec2 from, Vec2 to, const CastFilter& filter) {
    return Raycast(from, to - from, glm::distance(from, to), filter);
}

void IgnoreLayerCollision(Layer layer, LayerMask others) {
    PhysicsWorld::Current().IgnoreLayers(layer, others);
}

void HideFromCasts(Layer layer) { PhysicsWorld::Current().hiddenFromCasts.Add(layer); }

std::uint64_t ShapesMade() { return PhysicsWorld::Current().ShapesMade(); }

}  // namespace Physics
