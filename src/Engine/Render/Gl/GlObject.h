/*
 * Ties an OpenGL object to the lifetime of a C++ one: construction generates the name and
 * destruction deletes it, so both need a current context.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

/// Owns one name of the driver's.
template <auto generate, auto destroy>
class GlObject {
public:
    GlObject() { generate(1, &name); }
    // The source is left with 0, which the glDelete functions ignore, so the name is deleted once.
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&&) = delete;
    ~GlObject() { destroy(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
