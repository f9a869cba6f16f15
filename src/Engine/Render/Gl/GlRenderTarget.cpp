/*
 * Builds a colour texture and, on request, a packed depth and stencil buffer, and attaches them to
 * a framebuffer. The texture stays bound as well as the framebuffer.
 */
#include "Engine/Render/Gl/GlRenderTarget.h"

#include <fmt/core.h>

#include <stdexcept>

GlRenderTarget::GlRenderTarget(int width, int height, bool withStencil) : width(width), height(height) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (withStencil) {
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
    // The members are complete by now, so a throw still runs their destructors and frees the
    // driver's objects.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(
            fmt::format("The graphics driver cannot draw on {} x {} pixels", width, height));
}
