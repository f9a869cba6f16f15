#pragma once

#include <array>
#include <span>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

class DistanceJoint;
class LineRenderer;
struct Material;

/// Draws the rope of a distance joint, from the joint's body to its own object, sagging by what is spare.
class Rope : public Component {
public:
    using Points = std::array<Vec3, 10>;

    static void Describe(Schema<Rope>& schema);

    /// The curve of a rope that is `slack` longer than the way between its ends.
    static Points GetCatenaryPoints(Vec3 p1, Vec3 p2, float slack);
    /// The length, and the height at fraction `t`, of the catenary with parameter `a` across `dist`.
    static float GetCatenaryLength(float dist, float a);
    static float GetCatenaryPoint(float t, float dist, float a);

    /// Gives the renderer the rope's width and material, and these world points.
    void SetLineRenderer(Handle<LineRenderer> lr, std::span<const Vec3> positions) const;

    /// Follows the level's physics switch. The drawing goes on regardless.
    bool Simulate() const { return simulate; }
    void SetSimulate(bool on) { simulate = on; }

    Handle<DistanceJoint> startJoint;  // its connected anchor counts from this object
    Handle<LineRenderer> lineRenderer;
    AssetRef<Material> ropeMaterial;
    float ropeWidth = 0.1f;
    float slackSmoothing = 0.3f;  // the share of a change of slack that each frame takes up

private:
    void OnWake() override;
    void OnFrame() override;

    Vec3 Start() const;
    Vec3 End() const;
    float Slack() const;

    float prevStartSlack = 0;
    bool simulate = false;
};
