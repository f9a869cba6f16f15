#pragma once

#include <memory>

struct DrawData;
class Texture;

/// Turns finished frames into pixels.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Draws on the window's surface, which has the frame's size. The caller presents it.
    virtual void Draw(const DrawData& frame) = 0;
    /// Returns once everything asked for has been drawn.
    virtual void Finish() = 0;
    /// Draws on a render target of the frame's size and reads it back. The window is not touched.
    virtual std::shared_ptr<Texture> Capture(const DrawData& frame) = 0;
};

/// A device on the current OpenGL ES 3 context, which must have a stencil buffer and outlive it.
/// Throws when there is none.
std::unique_ptr<RenderDevice> CreateGlDevice();
