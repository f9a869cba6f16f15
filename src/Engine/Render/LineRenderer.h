#pragma once

#include "Engine/Render/PathRenderer.h"

/// Draws a line through its points, with round joins and smooth edges.
class LineRenderer : public PathRenderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    const std::vector<Vec3>& Positions() const { return points; }
    void SetPositions(std::span<const Vec3> positions) { points.assign(positions.begin(), positions.end()); }
    int PositionCount() const { return static_cast<int>(points.size()); }
    /// Drops points from the end, or adds points at the origin.
    void SetPositionCount(int count);
    /// Both fail outside the points.
    Vec3 Position(int index) const;
    void SetPosition(int index, Vec3 position);
    /// The sum of the distances between consecutive points.
    float Length() const;

    bool worldSpace = false;  // otherwise the points are in its object's units
    bool loop = false;

private:
    std::vector<Vec2> WorldPath() const override;
    std::vector<Vec2> PosedPath(Mat4& pose) const override;
    size_t Checked(int index) const;

    std::vector<Vec3> points;
};
