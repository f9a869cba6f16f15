/*
 * Builds a shader program for one set of features and feeds it its uniforms. Both stages share a
 * prelude of defines; the constructor compiles, links, looks up the locations and sends a default
 * placement, which leaves the program current. After that `Use` has to come before `Place`, since
 * uniforms go to whichever program is current. `Place` remembers the values it last sent and skips
 * repeats.
 */
#include "Engine/Render/Gl/GlProgram.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace {

// A pixel x of 200 on a target 800 wide becomes 200 / 800 * 2 - 1 = -0.5. Dividing by w first lets
// `toPixels` carry a perspective.
constexpr const char* vertexSource = R"(
uniform vec2 targetSize;
uniform mat4 toPixels;
uniform vec4 placedTint;
uniform vec4 uvTransform;
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
out vec2 uv;
out vec4 tint;
void main() {
    uv = cornerUv * uvTransform.xy + uvTransform.zw;
    tint = cornerTint * placedTint;
    vec4 placed = toPixels * vec4(pixel, 0.0, 1.0);
    gl_Position = vec4(placed.xy / placed.w / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentSource = R"(
uniform highp sampler2D picture;
uniform highp sampler2D mask;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() {
    color = tint;
#if TEXTURED
    color *= texture(picture, uv);
#endif
#if MASKED
    color *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a;
#endif
#if CUT_OUT
    if (color.a < 0.5) discard;
#endif
})";

// The compile status is not read here: a shader that failed makes the link fail, which the
// constructor reports.
void Attach(GLuint program, GLenum stage, const std::string& prelude, const char* body) {
    const GLuint shader = glCreateShader(stage);
    const char* sources[] = {prelude.c_str(), body};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // lives on with the program
}

}  // namespace

GlProgram::GlProgram(const Features& features) : program(glCreateProgram()) {
    // The #version line has to come first in the source. `{:d}` prints each bool as 0 or 1, as the
    // #if lines need.
    const std::string prelude = fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define MASKED {:d}\n#define CUT_OUT {:d}\nprecision highp "
        "float;\n",
        features.textured, features.masked, features.cutOut);
    Attach(program, GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        // The destructor does not run when the constructor throws.
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("The graphics driver refused the shader: {}", message));
    }
    glUseProgram(program);
    // A variant that does not sample a texture may get location -1 for it, which glUniform1i
    // ignores.
    glUniform1i(glGetUniformLocation(program, "picture"), pictureUnit);
    glUniform1i(glGetUniformLocation(program, "mask"), maskUnit);
    targetSize = glGetUniformLocation(program, "targetSize");
    toPixels = glGetUniformLocation(program, "toPixels");
    tint = glGetUniformLocation(program, "placedTint");
    uvTransform = glGetUniformLocation(program, "uvTransform");
    placed.toPixels = Mat4(0);  // so that the first placement is sent
    Place({});
}

GlProgram::~GlProgram() { glDeleteProgram(program); }

void GlProgram::Use(int width, int height) const {
    glUseProgram(program);
    glUniform2f(targetSize, static_cast<float>(width), static_cast<float>(height));
}

void GlProgram::Place(const Placement& placement) const {
    if (placement == placed) return;
    placed = placement;
    glUniformMatrix4fv(toPixels, 1, GL_FALSE, &placement.toPixels[0][0]);
    glUniform4fv(tint, 1, &placement.tint[0]);
    glUniform4fv(uvTransform, 1, &placement.uvTransform[0]);
}
