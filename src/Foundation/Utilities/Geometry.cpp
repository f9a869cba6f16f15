/*
 * Supplies vector, angle, series, random and Bezier helpers, plus a running average. The random
 * helpers draw from `Random`, and `V3AverageQueue` alone keeps state of its own between calls.
 * Each cubic Bezier function reduces to the quadratic point function, so a change there reaches
 * both.
 */
#include "Foundation/Utilities/Geometry.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Foundation/Utilities/Collections.h"

namespace VaskUtils {

float MatchRevolution(float deg, float reference) {
    const float excess = deg - reference;
    // Rounds to the nearest whole number of turns, an exact half going down. 370 against 0 gives
    // ceil(0.53) = 1 turn and so 10, while 180 gives ceil(0) and stays 180.
    const float turns = std::ceil(std::abs(excess) / 360 - 0.5f);
    return deg - std::copysign(turns * 360, excess);
}

float SumTo(const std::vector<float>& values, int index) {
    float sum = 0;
    // An `index` past the end stops at the last value, and a negative one gives 0.
    for (int i = 0; i < index && i < std::ssize(values); ++i) sum += values[i];
    return sum;
}

float ProductTo(const std::vector<float>& values, int index, const SeriesCondition& condition) {
    float product = 1;
    for (int i = 0; i < index && i < std::ssize(values); ++i)
        if (!condition || condition(values[i])) product *= values[i];
    return product;
}

float Sum(const std::vector<float>& values) { return SumTo(values, static_cast<int>(values.size())); }
float Product(const std::vector<float>& values) { return ProductTo(values, static_cast<int>(values.size())); }

bool Roll(float chance) { return Random::Value() < chance; }
int RandomSign() { return Random::Between(0, 2) * 2 - 1; }

Vec2 GetRandomPointInside(const Rect& rect) {
    return {Random::Range(rect.min.x, rect.max.x), Random::Range(rect.min.y, rect.max.y)};
}

Vec3 GetQuadraticBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Vec3 GetCubicBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return Lerp(GetQuadraticBezierPoint(p0, p1, p2, t), GetQuadraticBezierPoint(p1, p2, p3, t), t);
}

Vec3 GetQuadraticBezierDirection(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // This is the curve's derivative, so its length varies and is not 1.
    return 2.0f * LerpUnclamped(p1 - p0, p2 - p1, t);
}

Vec3 GetCubicBezierDirection(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // A cubic's derivative is three times the quadratic curve through the differences of its
    // points.
    return 3.0f * GetQuadraticBezierPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

Vec3 GetBezierPoint(const std::vector<Vec3>& points, float t) {
    if (points.size() == 4) return GetCubicBezierPoint(points[0], points[1], points[2], points[3], t);
    if (points.size() == 3) return GetQuadraticBezierPoint(points[0], points[1], points[2], t);
    return {};
}

Vec2 FindClosest(const std::vector<Vec2>& points, Vec2 v) {
    Vec2 closest = At(points, 0);
    for (Vec2 point : points)
        if (glm::dot(point - v, point - v) < glm::dot(closest - v, closest - v)) closest = point;
    return closest;
}

}  // namespace VaskUtils

// Makes room before adding, so the mean covers at most `length` vectors, or just the new one when
// `length` is 0 or less.
Vec3 V3AverageQueue::Update(Vec3 v) {
    while (!queue.empty() && std::ssize(queue) >= length) queue.pop_front();
    queue.push_back(v);
    return VaskUtils::Average(queue);
}
