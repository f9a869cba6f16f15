#pragma once

#include <GLES3/gl3.h>

#include <compare>

/// One variant of the only shader. Each does no more than it must, since pixels may be shaded on the CPU.
class GlProgram {
public:
    struct Features {
        bool textured = false;
        bool masked = false;
        bool cutOut = false;  // drops the pixels that are less than half covered
        auto operator<=>(const Features&) const = default;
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

private:
    GLuint program = 0;
    GLint targetSize = -1;
};
