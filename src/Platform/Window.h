#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Platform/InputEvent.h"

namespace Platform {

/// A window with an OpenGL ES 3 context (8 stencil bits), current for as long as the window lives.
class Window {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{1280, 720};
        bool fullscreen = false;
        /// A real context that needs no display and shows nothing, for tools and tests.
        bool offscreen = false;
    };

    /// Raises an exception with a one-line reason when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    /// In pixels.
    glm::ivec2 Size() const;
    /// Of the display that it is on; 0 when that is unknown.
    float Dpi() const;
    /// Fills the display at the 60 Hz mode nearest to that size; a failure is logged.
    void SetFullscreen(glm::ivec2 size);
    /// What has happened since the previous call, oldest first. SIGTERM, SIGINT and SIGHUP arrive as `Quit`.
    std::vector<InputEvent> PollEvents();
    /// Shows what has been drawn.
    void Present();

private:
    struct Native;
    std::unique_ptr<Native> native;
};

/// Tells the player of a failure in a box of its own, for when there is no game to show it; false when no
/// box can be shown.
bool ShowErrorBox(const std::string& title, const std::string& message);

/// Reads a size written as "1280x720"; raises an exception that explains the form otherwise.
glm::ivec2 ParseWindowSize(const std::string& text);
/// Why `text` is not such a size, or nothing when it is one: the form of a check on an option.
std::string WindowSizeProblem(const std::string& text);

}  // namespace Platform
