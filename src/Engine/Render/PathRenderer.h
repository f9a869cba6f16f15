#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Curve.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"

/// Whether a line's picture spans it once, or repeats with each unit of its length.
NAMED_ENUM(LineTextureMode, Stretch, Tile);

/// What lines and trails share: a band along a path, whose width and colour follow the distance from its
/// start, from 0 to 1. Widths are in world units, whatever the object's scale.
class PathRenderer : public Renderer {
public:
    static void Describe(Schema<PathRenderer>& schema);

    /// The width changes evenly from one end to the other.
    void SetWidths(float start, float end);
    void SetWidth(float value) { SetWidths(value, value); }

    Color StartColor() const { return gradient.Evaluate(0); }
    /// One colour all along.
    void SetColor(Color color) { gradient = Gradient::Solid(color); }

    Rect WorldBounds() const override;

    float width = 0.05f;
    Curve widthCurve = Curve::Constant(1);  // multiplies `width`
    Gradient gradient;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    bool roundCaps = true;

protected:
    /// The points to draw through, in the world.
    virtual std::vector<Vec2> WorldPath() const = 0;
    /// The same points in the units of `pose`, which only turns and shifts the world, so that the band built
    /// along them holds for as long as nothing but the pose changes. By default, the world's own units.
    virtual std::vector<Vec2> PosedPath(Mat4& pose) const;
    /// Drops the band, which is built again when it is next drawn.
    void OnDisable() override;

private:
    /// What the band is built from.
    struct Shape {
        std::vector<Vec2> path;
        float pixelsPerUnit = 0;
        float width = 0;
        Curve widthCurve;
        Gradient gradient;
        LineTextureMode textureMode = LineTextureMode::Stretch;
        bool roundCaps = true;
    };

    void Draw(DrawList& list) override;
    void Build();

    Shape built;
    float widest = 0;
    KeptTriangles band;
};
