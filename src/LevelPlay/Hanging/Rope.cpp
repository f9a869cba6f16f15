/*
 * Draws a rope as a sagging curve between the two anchors of a joint. On waking it shows a
 * straight line; from then on each frame takes the joint's spare length, smooths it, solves for a
 * matching curve and hands the points to the renderer.
 */
#include "LevelPlay/Hanging/Rope.h"

#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Platform/Log.h"

REGISTER_COMPONENT(Rope);

namespace {

constexpr float LengthTolerance = 0.001f;
constexpr float Negligible = 1e-4f;  // of distance or of slack
// Bounds on the search, far beyond what any rope in a level needs.
constexpr int MostDecades = 12, MostHalvings = 100;

/// The parameter of the catenary that has this length across `dist`. A smaller one is longer.
float SolveCatenary(float dist, float length) {
    float low = 0.1f, high = 10;
    // The computed length falls as the parameter grows, so low must end up too long and high too
    // short before halving starts. For dist 1 and length 1.1, they give about 1101 and 1.002; the
    // first middle, 5.05, gives about 1.007, so high moves down to it.
    for (int i = 0; i < MostDecades && Rope::GetCatenaryLength(dist, low) < length; ++i) low /= 10;
    for (int i = 0; i < MostDecades && Rope::GetCatenaryLength(dist, high) > length; ++i) high *= 10;
    for (int i = 0;; ++i) {
        const float middle = (low + high) / 2, reached = Rope::GetCatenaryLength(dist, middle);
        if (std::abs(reached / length - 1) <= LengthTolerance || i == MostHalvings) return middle;
        (reached < length ? high : low) = middle;
    }
}

}  // namespace

void Rope::Describe(Schema<Rope>& schema) {
    schema.Field("startJoint", &Rope::startJoint)
        .Field("lineRenderer", &Rope::lineRenderer)
        .Field("ropeMaterial", &Rope::ropeMaterial)
        .Field("ropeWidth", &Rope::ropeWidth)
        .Field("slackSmoothing", &Rope::slackSmoothing);
}

float Rope::GetCatenaryLength(float dist, float a) { return float(a * std::sinh(double(dist) / a)); }

float Rope::GetCatenaryPoint(float t, float dist, float a) {
    return float(a * std::cosh((t - 0.5) * dist / a));
}

Rope::Points Rope::GetCatenaryPoints(Vec3 p1, Vec3 p2, float slack) {
    const float dist = glm::distance(p1, p2);
    // A taut or overstretched rope has no slack to solve for. Written as a negation, the test also
    // treats NaN as straight; a is then 0 and must not be used.
    const bool straight = !(dist > Negligible && slack > Negligible);
    const float a = straight ? 0 : SolveCatenary(dist, dist + slack);
    Points points;
    for (size_t i = 0; i < points.size(); ++i) {
        const float along = float(i) / float(points.size() - 1);
        // The drop below the ends' height on the curve: zero at both ends and greatest halfway. It
        // is taken from the chord's y, so the rope sags downwards even when its ends differ in
        // height.
        const float sag = straight ? 0 : GetCatenaryPoint(0, dist, a) - GetCatenaryPoint(along, dist, a);
        const Vec3 onChord = Lerp(p1, p2, along);
        points[i] = {onChord.x, onChord.y - sag, -1};
    }
    return points;
}

void Rope::SetLineRenderer(Handle<LineRenderer> lr, std::span<const Vec3> positions) const {
    if (!lr)
        return Log::Error("LineRenderer not assigned on level[{}]\nThe rope has no lineRenderer.", Name());
    lr->worldSpace = true;
    lr->SetWidth(ropeWidth);
    if (ropeMaterial) lr->SetSharedMaterial(ropeMaterial);
    lr->SetPositions(positions);
}

void Rope::OnWake() {
    if (!startJoint) return Remove();
    SetLineRenderer(lineRenderer, std::array{Start(), End()});
    // Starting from the current slack keeps the first frames from easing in from zero.
    prevStartSlack = Slack();
}

void Rope::OnFrame() {
    if (!startJoint || !lineRenderer) return;
    // The share is applied per frame, not per second: at 0.1, a jump in slack from 0 to 1 shows as
    // 0.1, then 0.19.
    prevStartSlack = Lerp(prevStartSlack, Slack(), slackSmoothing);
    lineRenderer->SetPositions(GetCatenaryPoints(Start(), End(), prevStartSlack));
}

Vec3 Rope::Start() const { return {startJoint->WorldAnchor(), 0}; }

Vec3 Rope::End() const { return Owner().Position() + Vec3(startJoint->connectedAnchor.value_or(Vec2()), 0); }

// Negative when the ends are further apart than the joint's distance.
float Rope::Slack() const { return startJoint->distance - glm::distance(Vec2(Start()), Vec2(End())); }
