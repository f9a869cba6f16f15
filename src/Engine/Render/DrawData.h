#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/NamedEnum.h"
#include "Engine/Render/Texture.h"

class KeptTriangles;

NAMED_ENUM(BlendMode, Alpha, Additive, Multiply);

/// `Write` marks the pixels that a surface covers with a value; `Test` draws only on pixels with that value.
NAMED_ENUM(StencilMode, Off, Write, Test);

/// Whole pixels of the target; `right` and `top` are just outside.
struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const PixelBox&) const = default;
};

/// The axes along which a texture repeats. Along the others its edge is held.
struct Repeat {
    bool x = false, y = false;
    bool operator==(const Repeat&) const = default;
};

/// Everything that the device sets for a run of triangles.
struct DrawState {
    const Texture* texture = nullptr;
    Repeat repeat;
    BlendMode blend = BlendMode::Alpha;
    StencilMode stencil = StencilMode::Off;
    int stencilValue = 0;
    PixelBox clip;
    int maskRead = 0;     // the depth of the mask that scales the alpha; 0 for none
    int maskWritten = 0;  // the depth of the mask that is drawn into; 0 for the target itself
    bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
    /// `Kept` draws all of `kept` instead of a run of the frame's own triangles.
    enum class Kind { Triangles, Kept, Clear };

    Kind kind = Kind::Triangles;
    DrawState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool opaqueColors = true;  // no vertex is translucent
    Texel clearColor;
    const KeptTriangles* kept = nullptr;
    Mat4 placement{1};             // from the units of `kept` to pixels
    Vec4 tint{1};                  // multiplies the colours of `kept`; multiplied by its alpha
    Vec4 uvTransform{1, 1, 0, 0};  // scales, then offsets, the texture coordinates of `kept`
};

/// A finished frame, as the device takes it.
struct DrawData {
    struct Point {
        Vec2 pixel;
        Vec2 uv;
        Texel color;  // multiplied by its alpha
    };

    int width = 0;
    int height = 0;
    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
    std::vector<DrawBatch> batches;
};
