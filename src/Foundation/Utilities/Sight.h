#pragma once

#include <span>

#include "Engine/Physics/Collision.h"
#include "Engine/Scene/Component.h"

class Body;

namespace VaskUtils {

// Whether `b` is the first thing on the straight way from `a`. A collision stands for its first contact
// point.
bool CanSee(const Collider& a, const Collider& b);
bool CanSee(const Collider& a, const Body& b);
bool CanSee(const Collision& a, const Body& b);
/// Looks towards the contact as far as the other object is away, and only at the given layers.
bool CanSee(const Body& a, const Collision& b, LayerMask layers);

/// Not a number when there are no contacts.
Vec3 AveragedPoint(std::span<const ContactPoint> contacts);
Vec3 AveragedNormal(std::span<const ContactPoint> contacts);

}  // namespace VaskUtils

namespace TobrelUtils {

/// Enables or disables the colliders on the component's object, and those below it when asked.
void SetPhysics2DState(const Component& beside, bool enabled, bool _searchChildren = false,
                       bool _searchDisabled = false);
/// The same, since every collider in this engine is a 2D one.
inline void SetPhysicsState(const Component& beside, bool enabled, bool _searchChildren = false,
                            bool _searchDisabled = false) {
    SetPhysics2DState(beside, enabled, _searchChildren, _searchDisabled);
}

}  // namespace TobrelUtils
