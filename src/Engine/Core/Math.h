#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <limits>

// Vectors start as zero, matrices and rotations as the identity. Angles are in degrees, anticlockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }

/// Unlike `std::clamp`, safe when `low` is above `high`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between `from` and `to`, in [0, 1].
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// The unit vector, or zero for a vector no longer than 0.00001.
template <class V>
V Normalized(const V& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : V();
}
/// Moves in a straight line by at most `maxDistance`, landing exactly on `to` when it is that near.
template <class V>
V MoveTowards(const V& from, const V& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// A segment shorter than 0.00001 counts as the point `from`.
template <class V>
V NearestOnSegment(const V& point, const V& from, const V& to) {
    const V along = to - from;
    const float squared = glm::dot(along, along);
    return squared < 1e-10f ? from : from + along * Clamp01(glm::dot(point - from, along) / squared);
}
Vec2 Rotated(Vec2 vector, float degrees);
/// The direction's angle from the x axis, in [-180, 180].
float AngleOf(Vec2 direction);
/// The angle that a rotation turns the x axis by, seen along z, in [-180, 180].
float AngleOf(const Quat& rotation);
Quat RotationZ(float degrees);
/// Turns about z, then x, then y.
Quat RotationEuler(Vec3 degrees);
/// Blends along the shorter arc; `t` is clamped to [0, 1].
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Straight (not premultiplied) red, green, blue and alpha, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBBAA.
    static constexpr Color FromRgba(std::uint32_t bits) {
        const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
        return {channel(24), channel(16), channel(8), channel(0)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle from its bottom left to its top right corner.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};
