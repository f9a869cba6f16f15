/*
 * Draws collected frames with OpenGL, either to the default framebuffer or to an offscreen target
 * that is read back into a texture. `DrawOn` uploads the frame's points and indices once, then
 * walks the batches in painting order. For each one `Paint` binds vertices through `Place`, sets
 * texture, blending and stencil, and picks a program through `Use`. The frame's size, the current
 * program and the placement are shared members, so `Place` must run before `Use`. Masks are
 * painted into targets of their own, which later batches read as textures.
 */
#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "Engine/Render/DrawData.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Gl/GlProgram.h"
#include "Engine/Render/Gl/GlRenderTarget.h"
#include "Engine/Render/Gl/GlTextureCache.h"
#include "Engine/Render/RenderDevice.h"

namespace {

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

// Colours arrive multiplied by alpha, hence the source factor of one in `Alpha`. The other two
// modes leave the target's alpha untouched. In `Multiply`, a source of 0.25 with alpha 0.5 over
// 0.8 gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6.
void SetBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Alpha: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Multiply:
            return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
}

// Reads from the index buffer of the bound vertex array. The offset is in bytes: a first index of
// 6 starts at byte 24.
void DrawTriangles(const DrawBatch& batch) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

/// The layout of `DrawData::Point`, in the bound vertex buffer.
void DescribePoints() {
    using Point = DrawData::Point;
    const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        // Anything but floats is normalised, so colour bytes of 0..255 reach the program as 0..1.
        // The call also records the buffer bound at this moment, so that must be bound first.
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Point), BufferOffset(offset));
    };
    attribute(GlProgram::Pixel, 2, GL_FLOAT, offsetof(Point, pixel));
    attribute(GlProgram::Uv, 2, GL_FLOAT, offsetof(Point, uv));
    attribute(GlProgram::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Point, color));
}

// Divides alpha back out, rounded to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128.
// Alpha 0 cannot be divided by, and 255 changes nothing. The cap is needed because additive
// blending can raise a channel above its alpha.
void Unpremultiply(Texel& texel) {
    if (texel.a == 0 || texel.a == 255) return;
    for (std::uint8_t* channel : {&texel.r, &texel.g, &texel.b})
        *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + texel.a / 2) / texel.a));
}

class GlDevice final : public RenderDevice {
public:
    GlDevice() {
        for (Repeat repeat : {Repeat{false, false}, {true, false}, {false, true}, {true, true}}) {
            glSamplerParameteri(Sampler(repeat), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glSamplerParameteri(Sampler(repeat), GL_TEXTURE_WRAP_S, repeat.x ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(Sampler(repeat), GL_TEXTURE_WRAP_T, repeat.y ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, points);
        // The vertex array remembers this binding, but not that of `GL_ARRAY_BUFFER`, which is why
        // later uploads of points bind their buffer again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        DescribePoints();
        glBindSampler(GlProgram::maskUnit, Sampler({}));
        glDisable(GL_DITHER);
    }

    void Draw(const DrawData& frame) override { DrawOn(0, frame); }
    void Finish() override { glFinish(); }

    std::shared_ptr<Texture> Capture(const DrawData& frame) override {
        auto picture = std::make_shared<Texture>(frame.width, frame.height);
        const GlRenderTarget target(frame.width, frame.height, /*withStencil=*/true);
        DrawOn(target.framebuffer, frame);
        const std::span<Texel> texels = picture->EditTexels();
        // The last batch may have left a mask's framebuffer bound.
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        for (Texel& texel : texels) Unpremultiply(texel);
        return picture;
    }

private:
    void DrawOn(GLuint target, const DrawData& frame) {
        textures.Sweep();
        // Frees the buffers of triangles that were dropped since the last frame.
        std::erase_if(kept, [](const auto& entry) { return entry.first.expired(); });
        width = frame.width;
        height = frame.height;
        // Makes the first `Use` of the frame activate its program again with the new size.
        program = nullptr;
        // Must come before the index upload, which goes to the bound vertex array's buffer. A kept
        // batch may have left its own bound, and its indices would be overwritten.
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, points);
        glBufferData(GL_ARRAY_BUFFER, std::span(frame.points).size_bytes(), frame.points.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(frame.indices).size_bytes(), frame.indices.data(),
                     GL_STREAM_DRAW);
        glViewport(0, 0, width, height);

        // Surfaces mark the stencil in a second pass, which is spared while nothing tests it.
        const bool stencilUsed =
            std::any_of(frame.batches.begin(), frame.batches.end(),
                        [](const DrawBatch& batch) { return batch.state.stencil == StencilMode::Test; });
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        // Clearing obeys the scissor box, and one may remain from the previous frame.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | (stencilUsed ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));

        for (const DrawBatch& batch : frame.batches) {
            const DrawState& state = batch.state;
            glBindFramebuffer(GL_FRAMEBUFFER,
                              state.maskWritten ? GLuint(Mask(state.maskWritten).framebuffer) : target);
            SetEnabled(GL_SCISSOR_TEST, state.clip != PixelBox{0, 0, width, height});
            glScissor(state.clip.left, state.clip.bottom, state.clip.right - state.clip.left,
                      state.clip.top - state.clip.bottom);
            if (batch.kind == DrawBatch::Kind::Clear) {
                const Color color = batch.clearColor.ToColor();
                glClearColor(color.r, color.g, color.b, color.a);
                // Confined to the batch's clip by the scissor set above.
                glClear(GL_COLOR_BUFFER_BIT);
                continue;
            }
            Paint(batch);
            if (stencilUsed && state.stencil == StencilMode::Write) MarkStencil(batch);
        }
    }

    /// Binds the vertices of the batch and says where they go.
    void Place(const DrawBatch& batch) {
        if (batch.kind != DrawBatch::Kind::Kept) {
            glBindVertexArray(layout);
            placement = {};
            return;
        }
        const KeptTriangles& triangles = *batch.kept;
        // An identity not seen before gets a new copy here, with generation 0.
        KeptCopy& copy = kept[triangles.Identity()];
        glBindVertexArray(copy.layout);
        if (copy.generation != triangles.Generation()) {
            // The first upload also ties both buffers to the copy's vertex array. Later ones need
            // only the point buffer bound, as the index buffer comes with the vertex array.
            if (copy.generation == 0) {
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
                glBindBuffer(GL_ARRAY_BUFFER, copy.points);
                DescribePoints();
            } else {
                glBindBuffer(GL_ARRAY_BUFFER, copy.points);
            }
            copy.generation = triangles.Generation();
            glBufferData(GL_ARRAY_BUFFER, std::span(triangles.Points()).size_bytes(),
                         triangles.Points().data(), GL_DYNAMIC_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(triangles.Indices()).size_bytes(),
                         triangles.Indices().data(), GL_DYNAMIC_DRAW);
        }
        // Kept points are still in their transform's units, so the program moves and tints them.
        // The frame's own points are already on the target and take the default placement.
        placement = {batch.placement, batch.tint, batch.uvTransform};
    }

    void Paint(const DrawBatch& batch) {
        const DrawState& state = batch.state;
        Place(batch);
        // Blending can be skipped only if every source alpha is 1, where `Alpha` would replace the
        // target anyway. A mask could lower alpha, and the texture has its say below.
        bool opaque = batch.opaqueColors && !state.maskRead && state.blend == BlendMode::Alpha;
        if (state.maskRead) {
            glActiveTexture(GL_TEXTURE0 + GlProgram::maskUnit);
            glBindTexture(GL_TEXTURE_2D, Mask(state.maskRead).color);
            // Texture bindings go to the active unit, so the picture's unit is made active again.
            glActiveTexture(GL_TEXTURE0 + GlProgram::pictureUnit);
        }
        if (state.texture) {
            opaque &= textures.Bind(*state.texture).opaque;
            glBindSampler(GlProgram::pictureUnit, Sampler(state.repeat));
        }
        SetEnabled(GL_BLEND, !opaque);
        SetBlend(state.blend);
        // Also switches off the test that `MarkStencil` leaves enabled.
        SetEnabled(GL_STENCIL_TEST, state.stencil == StencilMode::Test);
        if (state.stencil == StencilMode::Test) {
            glStencilFunc(GL_EQUAL, state.stencilValue, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        }
        Use({.textured = state.texture != nullptr, .masked = state.maskRead != 0});
        DrawTriangles(batch);
    }

    // Draws the batch again with colour writes off, putting its stencil value wherever a fragment
    // survives. It relies on the vertices, textures and placement that `Paint` has just set. The
    // colour mask must be restored, since later draws and clears obey it.
    void MarkStencil(const DrawBatch& batch) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, batch.state.stencilValue, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        Use({.textured = batch.state.texture != nullptr,
             .masked = batch.state.maskRead != 0,
             .cutOut = true});
        DrawTriangles(batch);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    void Use(const GlProgram::Features& features) {
        // Builds a program when its features are first asked for. Map entries keep their address,
        // so comparing pointers tells whether the program changed.
        const GlProgram& wanted = programs.try_emplace(features, features).first->second;
        if (std::exchange(program, &wanted) != &wanted) wanted.Use(width, height);
        // Needed even when the program stays, because the placement differs between batches.
        wanted.Place(placement);
    }

    GLuint Sampler(Repeat repeat) const { return samplers[repeat.x][repeat.y]; }

    /// The target that holds the mask at that depth, at the size of the frame.
    const GlRenderTarget& Mask(int depth) {
        std::optional<GlRenderTarget>& mask = masks[depth];
        // Targets outlive the frame and are replaced when the size differs, which loses their
        // content. A 256 by 256 capture between larger frames thus rebuilds the masks it uses, and
        // the next frame rebuilds them again.
        if (!mask || mask->width != width || mask->height != height)
            mask.emplace(width, height, /*withStencil=*/false);
        return *mask;
    }

    /// The driver's copy of kept triangles.
    struct KeptCopy {
        GlVertexArray layout;
        GlBuffer points, indices;
        std::uint64_t generation = 0;  // of what it holds; 0 before the first upload
    };

    GlVertexArray layout;
    GlBuffer points;
    GlBuffer indices;
    // Ordered by ownership, which stays stable after a key expires, so expired entries can still
    // be found and erased.
    std::map<std::weak_ptr<const char>, KeptCopy, std::owner_less<>> kept;
    GlProgram::Placement placement;  // of the batch being drawn
    GlSampler samplers[2][2];
    GlTextureCache textures;
    std::map<GlProgram::Features, GlProgram> programs;
    std::map<int, std::optional<GlRenderTarget>> masks;
    const GlProgram* program = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateGlDevice() {
    // Without a current context this returns null. The check comes first because constructing the
    // device already makes OpenGL calls.
    if (!glGetString(GL_VERSION)) throw std::runtime_error("There is no window to draw with");
    return std::make_unique<GlDevice>();
}
