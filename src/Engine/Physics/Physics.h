#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Layer.h"

class Collider;

/// Where a cast met a collider. Use it at once: it does not keep the collider alive.
struct RayHit {
    Collider* collider;
    Vec2 point;
    Vec2 normal;  ///< Of the surface that was hit.
    float distance;
};

struct CastFilter {
    /// None: every layer but those hidden by `Physics::HideFromCasts`.
    std::optional<LayerMask> layers;
    bool hitTriggers = false;
    /// Whether a collider that contains the start is hit, at distance 0. Otherwise it is skipped.
    bool startInside = false;
};

/// The one 2D world of a run. Gravity is 9.81 units a second squared.
/// Casts see colliders where the last step left them.
namespace Physics {

/// Solves one step, moves the objects and then makes the contact callbacks.
void Step(float seconds);

/// The first collider along the ray. With no direction and `startInside`, the collider under the point.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, const CastFilter& filter = {});
/// The first collider between the two points.
std::optional<RayHit> Linecast(Vec2 from, Vec2 to, const CastFilter& filter = {});

/// Makes colliders on `layer` and on any of `others` pass through each other unnoticed, for the rest of the
/// run.
void IgnoreLayerCollision(Layer layer, LayerMask others);
/// Leaves the layer out of the casts that name no layers.
void HideFromCasts(Layer layer);

/// How many convex shapes the solver has been handed in this run. A collider that changes hands over only
/// the shapes that it did not have, and one that stays as it was, none; each new shape must find its contacts
/// again, which is what makes it dear.
std::uint64_t ShapesMade();

}  // namespace Physics
