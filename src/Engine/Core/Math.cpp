/*
 * Rotation helpers whose angles go in and come out in degrees, with radians used only for the
 * calls to the standard library and glm.
 */
#include "Engine/Core/Math.h"

#include <cmath>

Vec2 Rotated(Vec2 vector, float degrees) {
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

float AngleOf(const Quat& rotation) { return AngleOf(Vec2(rotation * Vec3(1, 0, 0))); }

Quat RotationZ(float degrees) { return glm::angleAxis(Radians(degrees), Vec3(0, 0, 1)); }

Quat RotationEuler(Vec3 degrees) {
    // A product of quaternions applies its right-hand factor first, so the turn about z stands
    // last.
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) *
           glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) * RotationZ(degrees.z);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}
