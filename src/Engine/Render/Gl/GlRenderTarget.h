#pragma once

#include "Engine/Render/Gl/GlObject.h"

/// A texture that can be drawn on.
struct GlRenderTarget {
    /// Leaves it bound. Throws when the driver cannot make one of that size.
    GlRenderTarget(int width, int height, bool withStencil);

    int width;
    int height;
    GlTexture color;
    GlRenderbuffer stencil;
    GlFramebuffer framebuffer;
};
