#pragma once

#include <GLES3/gl3.h>

#include <compare>

#include "Engine/Core/Math.h"

/// One variant of the only shader. Each does no more than it must, since pixels may be shaded on the CPU.
class GlProgram {
public:
    struct Features {
        bool textured = false;
        bool masked = false;
        bool cutOut = false;  // drops the pixels that are less than half covered
        auto operator<=>(const Features&) const = default;
    };
    /// Where the vertices go and what they are multiplied by. By default they stand in pixels, as they are.
    struct Placement {
        Mat4 toPixels{1};
        Vec4 tint{1};                  // multiplied by its alpha
        Vec4 uvTransform{1, 1, 0, 0};  // scale, then offset
        bool operator==(const Placement&) const = default;
    };
    enum Attribute : GLuint { Pixel, Uv, Tint };
    static constexpr int pictureUnit = 0;
    static constexpr int maskUnit = 1;

    /// Throws with the driver's message when it does not compile.
    explicit GlProgram(const Features& features);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Makes it current for a target of that many pixels.
    void Use(int width, int height) const;
    /// Places what it draws next, while it is current.
    void Place(const Placement& placement) const;

private:
    GLuint program = 0;
    GLint targetSize = -1, toPixels = -1, tint = -1, uvTransform = -1;
    mutable Placement placed;  // what the uniforms hold
};
