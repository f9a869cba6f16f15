/*
 * Opens the SDL window with its OpenGL ES context and turns SDL's events into the game's own.
 * `Native` holds the SDL objects and the state that translation needs: which finger has which id,
 * and whether the game is paused. `PollEvents` passes each SDL event through `Translate`, which
 * drops those without a meaning here. Positions of the pointer leave in drawable pixels, measured
 * from the bottom left. The rest reads window sizes from text and shows an error box.
 */
#include "Platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "Platform/Keys.h"
#include "Platform/Log.h"

namespace Platform {
namespace {

using Kind = InputEvent::Kind;

constexpr glm::ivec2 smallestSize{320, 180};
constexpr int largestSide = 8192;

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        if (offscreen) {
            // The override priority wins over a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Without SDL's handlers, an interrupt or a termination signal keeps its usual effect
            // instead of becoming a quit event.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER); !chosen || !*chosen) {
            RequireDisplay();
        }
        // Fingers and the mouse are reported as themselves, never as each other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        // The driver is chosen in this call, so the hints have to be set before it.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(
                fmt::format("There is no display to open a window on ({})", SDL_GetError()));
        }
        if (!offscreen) QuitOnHangUp();
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;

private:
    /// Closing the terminal that started the game must save as closing its window does. `nohup` still holds.
    static void QuitOnHangUp() {
        // SDL turns SIGTERM into a quit event, so the hang-up takes the same way out as closing
        // the window. `signal` returns the previous handler; if the hang-up was being ignored,
        // that is put back.
        if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    }

    /// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
    static void RequireDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
        // A variable that is set but empty counts as not set.
        const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
            throw std::runtime_error("There is no display to open a window on (DISPLAY is not set)");
        }
        // X11 is tried first even where Wayland is present, and Wayland is the fallback.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
    }
};

// Restoring and maximising both mean that the window can be seen again, so both resume. An empty
// result marks an event that is not passed on.
std::optional<Kind> KindOf(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Kind::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST: return Kind::FocusLost;
        case SDL_WINDOWEVENT_MINIMIZED: return Kind::Paused;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Kind::Resumed;
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Kind::Resized;
        default: return std::nullopt;
    }
}

// Only the first press of a held key counts. Escape and the Android back button act on the press;
// their release falls through to the letter test and is dropped there.
std::optional<InputEvent> Key(const SDL_KeyboardEvent& event) {
    if (event.repeat) return std::nullopt;
    const SDL_Keycode key = event.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    if (down && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) return InputEvent{Kind::Back};
    const Kind kind = down ? Kind::KeyDown : Kind::KeyUp;
    if (key == SDLK_LSHIFT) return InputEvent{.kind = kind, .letter = Keys::leftShift};
    if (key == SDLK_RSHIFT) return InputEvent{.kind = kind, .letter = Keys::rightShift};
    if (key < SDLK_a || key > SDLK_z) return std::nullopt;
    // The letter keycodes run in order, so `SDLK_c` gives 'A' + 2, which is 'C'.
    return InputEvent{.kind = kind, .letter = static_cast<char>('A' + key - SDLK_a)};
}

}  // namespace

struct Window::Native {
    explicit Native(bool offscreen) : video(offscreen) {}

    glm::ivec2 Size() const {
        glm::ivec2 size;
        // The drawable is measured in pixels, which on a dense display are more than the points of
        // the window size.
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    /// From fractions of the window, measured from its top left.
    glm::vec2 ToPixels(glm::vec2 fraction) const {
        // SDL counts y downwards and the result counts it upwards: (0.25, 0.25) in a drawable of
        // 800x600 becomes (200, 450).
        return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(Size());
    }

    InputEvent Mouse(Kind kind, int x, int y) const {
        glm::ivec2 points;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        // Mouse positions come in points. The half aims at the middle of a point: x = 0 of 400
        // points, on a drawable 800 pixels wide, becomes 1.
        return {kind, ToPixels((glm::vec2(x, y) + 0.5f) / glm::vec2(points))};
    }

    /// A finger takes the lowest free id, so the first one down is always 0.
    std::optional<InputEvent> Finger(Kind kind, const SDL_TouchFingerEvent& touch) {
        // Touchpads and other devices that do not lie over the picture are left out.
        if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
        auto slot = std::ranges::find(fingers, std::optional(touch.fingerId));
        if (slot == fingers.end()) {
            // A move or release of a finger whose press was not seen has no id, and is dropped.
            if (kind != Kind::PointerDown) return std::nullopt;
            slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
            // With no free slot the list grows by one; `emplace` may move the list, so its
            // returned iterator replaces the old one.
            if (slot == fingers.end()) slot = fingers.emplace(slot);
            *slot = touch.fingerId;
        }
        // Frees the id for the next press. The slot itself stays, so the ids of other fingers do
        // not shift and the release below still carries the right one.
        if (kind == Kind::PointerUp) slot->reset();
        return InputEvent{kind, ToPixels({touch.x, touch.y}), static_cast<int>(slot - fingers.begin())};
    }

    /// Un-maximising also counts as "restored", so only real changes are passed on.
    std::optional<InputEvent> Pause(bool pause) {
        if (paused == pause) return std::nullopt;
        paused = pause;
        return InputEvent{pause ? Kind::Paused : Kind::Resumed};
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                return Mouse(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                             event.button.x, event.button.y);
            case SDL_MOUSEMOTION: return Mouse(Kind::PointerMove, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: return InputEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
            case SDL_FINGERDOWN: return Finger(Kind::PointerDown, event.tfinger);
            case SDL_FINGERMOTION: return Finger(Kind::PointerMove, event.tfinger);
            case SDL_FINGERUP: return Finger(Kind::PointerUp, event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return Key(event.key);
            case SDL_WINDOWEVENT: {
                const auto kind = KindOf(event.window);
                if (!kind) return std::nullopt;
                // Window events and the application events below share one flag in `Pause`, so a
                // pause that is told both ways is passed on once.
                if (kind == Kind::Paused || kind == Kind::Resumed) return Pause(kind == Kind::Paused);
                // The new size is asked for in pixels, because the event itself carries window
                // points.
                return InputEvent{*kind, kind == Kind::Resized ? Size() : glm::ivec2()};
            }
            case SDL_APP_WILLENTERBACKGROUND: return Pause(true);
            case SDL_APP_DIDENTERFOREGROUND: return Pause(false);
            case SDL_APP_TERMINATING:
            case SDL_QUIT: return InputEvent{Kind::Quit};
            default: return std::nullopt;
        }
    }

    // Members are destroyed in reverse order: the context, then the window, and the video system
    // last. Keep this order.
    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    // The index is the pointer id, and an empty entry is a free one.
    std::vector<std::optional<SDL_FingerID>> fingers;
    bool paused = false;
};

Window::Window(const Options& options) : native(std::make_unique<Native>(options.offscreen)) {
    // These attributes must be set before the window is created, as SDL uses them to choose its
    // pixel format and context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    native->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags));
    // A failed window leaves the context empty too, so one test below covers both failures.
    if (native->window) native->context.reset(SDL_GL_CreateContext(native->window.get()));
    if (!native->context)
        throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    if (options.offscreen) return;

    SDL_SetWindowMinimumSize(native->window.get(), smallestSize.x, smallestSize.y);
    SDL_StopTextInput();
    // Waiting for a display slower than the game would slow the game down.
    SDL_DisplayMode mode{};
    SDL_GetWindowDisplayMode(native->window.get(), &mode);
    // The rate is a whole number, so a display of 59.94 Hz may be given as 59 and still counts as
    // fast enough. An unknown rate is 0 and turns the waiting off.
    SDL_GL_SetSwapInterval(mode.refresh_rate >= 59 ? 1 : 0);
}

// Defined here because destroying `native` needs the full definition of `Native`.
Window::~Window() = default;

glm::ivec2 Window::Size() const { return native->Size(); }

float Window::Dpi() const {
    // Starts at 0, so a query that fails does not return an unset number.
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(native->window.get()), &dpi, nullptr, nullptr);
    return dpi;
}

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const auto translated = native->Translate(event)) events.push_back(*translated);
    }
    return events;
}

void Window::SetFullscreen(glm::ivec2 size) {
    const SDL_DisplayMode mode{.w = size.x, .h = size.y, .refresh_rate = 60};
    SDL_Window* window = native->window.get();
    // The mode has to be set first, since this kind of fullscreen switches the display to it. A
    // failure of either step is only logged.
    if (SDL_SetWindowDisplayMode(window, &mode) != 0 ||
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
        Log::Error("Unable to fill the display at {}x{}: {}", size.x, size.y, SDL_GetError());
}

void Window::Present() { SDL_GL_SwapWindow(native->window.get()); }

glm::ivec2 ParseWindowSize(const std::string& text) {
    glm::ivec2 size;
    char extra;
    // The last field catches trailing text: "1280x720" fills two fields, "1280x720p" three and
    // "1280" one, and only two will do. Five digits at most keep the numbers from overflowing. The
    // count is tested first, so an unfilled size is never compared.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || size.x < smallestSize.x ||
        size.y < smallestSize.y || std::max(size.x, size.y) > largestSide) {
        throw std::invalid_argument(fmt::format("'{}' is not a size from {}x{} to {}x{}", text,
                                                smallestSize.x, smallestSize.y, largestSide, largestSide));
    }
    return size;
}

// Turns the exception into a text, which is empty when the size is valid.
std::string WindowSizeProblem(const std::string& text) {
    try {
        ParseWindowSize(text);
        return {};
    } catch (const std::invalid_argument& wrong) {
        return wrong.what();
    }
}

bool ShowErrorBox(const std::string& title, const std::string& message) {
    // The box keeps a line as long as it is given, however wide that makes it.
    constexpr size_t widest = 72;
    std::string lines;
    size_t lineStart = 0;
    for (size_t at = 0; at < message.size();) {
        // Finds the end of the next word, or of the message when no separator follows.
        const size_t end = std::min(message.find_first_of(" \n", at), message.size());
        // A word that would end at column 72 still fits, and one ending at 73 moves to the next
        // line. A word that begins its line is never moved, however long it is.
        if (at > lineStart && end - lineStart > widest) {
            // The last character is the space after the previous word, so replacing it breaks the
            // line without changing the length.
            lines.back() = '\n';
            lineStart = at;
        }
        // Takes the separator along with the word; `append` stops at the end of the message when
        // there is none.
        lines.append(message, at, end + 1 - at);
        // A line break in the message itself starts the count again.
        if (end < message.size() && message[end] == '\n') lineStart = end + 1;
        at = end + 1;
    }
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0;
}

}  // namespace Platform
