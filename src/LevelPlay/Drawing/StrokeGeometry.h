#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"

/// The shape of a stroke, a hint or any other run of points, apart from the objects that show it.
namespace StrokeGeometry {

using Points = std::span<const Vec2>;

float Length(Points points);

/// The point `distance` along the path, clamped to its ends. The path must not be empty.
Vec2 PointAlong(Points points, float distance);

/// The closed outline of a line of that width: from its pointed end down one side and back up the other.
std::vector<Vec2> Outline(Points points, float width);

/// The mean of the segments' midpoints, the last segment left out, each counting once and `precision` times
/// more per unit of its length. Needs three points.
Vec2 CenterOfMass(Points points, int precision);

/// Refills `resampled` with the same path, its segments cut evenly into steps of at most `spacing`.
void Resample(Points points, float spacing, std::vector<Vec2>& resampled);

/// Whether the stroke keeps closer than `tolerance` to the hint on average, and passes that close to each of
/// the hint's points. Refills `closest` with the hint's nearest point to each point of the stroke.
bool Follows(Points stroke, Points hint, float tolerance, std::vector<Vec2>& closest);

/// Refills `runs` with what is left, in order, once the points closer than `radius` to the swipe are gone.
void RubOut(Points points, Vec2 swipeFrom, Vec2 swipeTo, float radius, std::vector<Points>& runs);

}  // namespace StrokeGeometry
