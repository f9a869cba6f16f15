#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "Engine/Core/Math.h"

namespace VaskUtils {

/// Left, right, down, up, back, forward.
inline const std::array<Vec3, 6> AllDirs{
    {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}}};

// Each gives a changed copy of a 2D or 3D vector.
auto SetX(auto v, float x) { return v.x = x, v; }
auto SetY(auto v, float y) { return v.y = y, v; }
auto AddX(auto v, float x) { return SetX(v, v.x + x); }
auto AddY(auto v, float y) { return SetY(v, v.y + y); }
auto InvertX(auto v) { return SetX(v, -v.x); }
auto InvertY(auto v) { return SetY(v, -v.y); }
auto Scaled(auto v, decltype(v) scale) { return v * scale; }
auto InverseScale(auto v, decltype(v) scale) { return v / scale; }
inline Vec3 SetZ(Vec2 v, float z) { return {v, z}; }
inline Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec3 AddZ(Vec3 v, float z) { return SetZ(v, v.z + z); }
inline Vec3 InvertZ(Vec3 v) { return SetZ(v, -v.z); }
inline Vec3 ClampX(Vec3 v, float min, float max) { return SetX(v, Clamp(v.x, min, max)); }
inline Vec3 ClampZ(Vec3 v, float min, float max) { return SetZ(v, Clamp(v.z, min, max)); }
inline Vec3 ToVec3(float value) { return Vec3(value); }
inline Vec2 XY(Vec3 v) { return Vec2(v); }
inline Vec2i ToVec2Int(Vec2 v) { return Vec2i(v); }
using ::Rotated;

/// Not a number when there are no vectors.
template <class List>
auto Average(const List& vectors) {
    typename List::value_type sum;
    for (const auto& vector : vectors) sum += vector;
    return sum / static_cast<float>(vectors.size());
}

inline float ToRadians(float degrees) { return Radians(degrees); }
inline float NormToOneRange(float n) { return 2 * n - 1; }
inline float OneRangeToNorm(float x) { return (x + 1) * 0.5f; }
inline float ParabConvex(float x) { return NormToOneRange(x) * NormToOneRange(x); }
inline float ParabConcave(float x) { return 1 - ParabConvex(x); }
/// From `a` to `b` as `v` goes from `minV` to `maxV`.
inline float LerpAs(float a, float b, float v, float minV, float maxV) {
    return Lerp(a, b, InverseLerp(minV, maxV, v));
}
/// The angle changed by whole turns to lie within half a turn of `reference`.
float MatchRevolution(float deg, float reference);

using SeriesCondition = std::function<bool(float)>;
/// Of the first `index` values.
float SumTo(const std::vector<float>& values, int index);
float ProductTo(const std::vector<float>& values, int index, const SeriesCondition& condition = {});
float Sum(const std::vector<float>& values);
float Product(const std::vector<float>& values);

/// True with that probability.
bool Roll(float chance);
int RandomSign();
Vec2 GetRandomPointInside(const Rect& rect);

// `t` is clamped to [0, 1], except by the quadratic direction.
Vec3 GetQuadraticBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetCubicBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetQuadraticBezierDirection(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 GetCubicBezierDirection(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
/// Zero unless there are three or four points.
Vec3 GetBezierPoint(const std::vector<Vec3>& points, float t);

template <class V>
V NearestPointOnFiniteLine(V point, V start, V end) {
    return NearestOnSegment(point, start, end);
}
template <class V>
float DistanceToFiniteLine(V point, V start, V end) {
    return glm::distance(point, NearestPointOnFiniteLine(point, start, end));
}
inline Vec3 ClosestPointOnLine(Vec3 a, Vec3 b, Vec3 point) { return NearestPointOnFiniteLine(point, a, b); }
/// The first of the points that are nearest to `v`. Fails when there are none.
Vec2 FindClosest(const std::vector<Vec2>& points, Vec2 v);

}  // namespace VaskUtils

/// The mean of the latest few vectors.
class V3AverageQueue {
public:
    explicit V3AverageQueue(int length) : length(length) {}
    Vec3 Update(Vec3 v);

private:
    int length;
    std::deque<Vec3> queue;
};
