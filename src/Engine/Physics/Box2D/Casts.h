#pragma once

#include <vector>

#include "Engine/Physics/Physics.h"

/// The casts behind `Physics` and `Collider`. Directions are unit vectors, or zero.
namespace Casts {

std::optional<RayHit> Ray(Vec2 origin, Vec2 direction, float distance, const CastFilter& filter);
void Shape(const Collider& collider, Vec2 direction, float distance, std::vector<RayHit>& hits);

}  // namespace Casts
