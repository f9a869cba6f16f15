#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Curve.h"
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

private:
    void Draw(DrawList& list) override;
    float WidthAt(float along) const { return width * widthCurve.Evaluate(along); }
};
