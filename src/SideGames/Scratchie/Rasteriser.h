#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Signal.h"

class Texture;

/// Paints into a copy of a texture's pixels, and reports each pixel that it paints. (0, 0) is the bottom
/// left.
class Rasteriser {
public:
    explicit Rasteriser(std::shared_ptr<Texture> texture);

    /// Row by row from the bottom.
    const std::vector<Color>& Pixels() const { return pixels; }

    /// A point beyond an edge paints the nearest pixel of that edge.
    void SetPixel(int x, int y, const Color& color);
    /// Edges included. Rows above and below the texture are left out.
    void DrawTriangle(Vec2i p0, Vec2i p1, Vec2i p2, const Color& color);
    void DrawCircle(Vec2i centre, int r, const Color& color);
    /// Reports nothing.
    void Clear(const Color& color);
    /// Makes what has been painted visible.
    void WriteTexture();

    /// With the coordinates that were asked for, which may lie outside the texture.
    Signal<int, int> PixelPainted;

private:
    /// Widens `contourX` to take in the edge, both of its ends included.
    void ScanLine(Vec2i p1, Vec2i p2);

    std::shared_ptr<Texture> texture;
    std::vector<Color> pixels;
    std::vector<std::array<int, 2>> contourX;  // for each row, the current triangle's least and greatest x
};
