/*
 * Measures, outlines, resamples, compares and cuts paths of points, and keeps no state between
 * calls. Results are returned or put into a vector of the caller's, which is emptied first. The
 * runs that RubOut gives are views into the points passed in, so they last only as long as that
 * storage stays unchanged.
 */
#include "LevelPlay/Drawing/StrokeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace StrokeGeometry {

float Length(Points points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

Vec2 PointAlong(Points points, float distance) {
    distance = std::max(distance, 0.f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        // Since distance is never negative here, a segment of zero length fails the test and is
        // never divided by.
        if (distance < length) return glm::mix(points[i - 1], points[i], distance / length);
        distance -= length;
    }
    return points.back();
}

std::vector<Vec2> Outline(Points points, float width) {
    const std::size_t count = points.size();
    if (count == 0) return {};
    const float half = width / 2;
    std::vector<Vec2> outline(2 * count + 1);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Vec2 back = points[i] - points[i + 1];
        const float angle = std::atan2(back.y, back.x) + std::numbers::pi_v<float> / 2;
        const Vec2 side = Vec2(std::cos(angle), std::sin(angle)) * half;
        // One side fills the indices downwards and the other upwards, so that together they run
        // around the line. With three points, the first point's corners take 2 and 3, the second's
        // 1 and 4.
        outline[count - 1 - i] = points[i] - side;
        outline[count + i] = points[i] + side;
    }
    outline[2 * count - 1] = points.back() - Vec2(half, 0);
    outline.front() = outline.back() = points.back() + Vec2(half, 0);
    return outline;
}

Vec2 CenterOfMass(Points points, int precision) {
    Vec2 sum(0);
    float count = 0;
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        // At precision 10, a segment 0.25 long weighs 1 + floor(2.5) = 3.
        const float weight = 1 + std::floor(glm::distance(points[i], points[i + 1]) * float(precision));
        sum += (points[i] + points[i + 1]) / 2.f * weight;
        count += weight;
    }
    return sum / count;
}

void Resample(Points points, float spacing, std::vector<Vec2>& resampled) {
    resampled.clear();
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A length of 2.5 at spacing 1 gives three steps. Each segment leaves out its own end,
        // which the next one or the last line adds; repeated points give no steps.
        const int steps = int(std::ceil(glm::distance(points[i - 1], points[i]) / spacing));
        for (int step = 0; step < steps; ++step)
            resampled.push_back(glm::mix(points[i - 1], points[i], float(step) / float(steps)));
    }
    if (!points.empty()) resampled.push_back(points.back());
}

bool Follows(Points stroke, Points hint, float tolerance, std::vector<Vec2>& closest) {
    closest.clear();
    if (stroke.empty() || hint.size() < 2) return false;
    float sum = 0;
    for (Vec2 point : stroke) {
        float best = std::numeric_limits<float>::infinity();
        closest.push_back(point);
        for (std::size_t i = 1; i < hint.size(); ++i) {
            const Vec2 nearest = NearestOnSegment(point, hint[i - 1], hint[i]);
            if (const float distance = glm::distance(point, nearest); distance < best) {
                best = distance;
                closest.back() = nearest;
            }
        }
        sum += best;
    }
    // A small average alone would accept a stroke that follows only part of the hint.
    const auto covered = [&](Vec2 corner) {
        return std::any_of(stroke.begin(), stroke.end(),
                           [&](Vec2 point) { return glm::distance(point, corner) < tolerance; });
    };
    return sum / float(stroke.size()) < tolerance && std::all_of(hint.begin(), hint.end(), covered);
}

void RubOut(Points points, Vec2 swipeFrom, Vec2 swipeTo, float radius, std::vector<Points>& runs) {
    runs.clear();
    std::size_t start = 0;
    // The extra round past the end closes the last run. If only point 2 of five is rubbed out, the
    // runs are points 0 to 1 and 3 to 4.
    for (std::size_t i = 0; i <= points.size(); ++i) {
        const bool survives =
            i < points.size() &&
            glm::distance(points[i], NearestOnSegment(points[i], swipeFrom, swipeTo)) >= radius;
        if (survives) continue;
        if (i > start) runs.push_back(points.subspan(start, i - start));
        start = i + 1;
    }
}

}  // namespace StrokeGeometry
