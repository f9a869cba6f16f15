#pragma once

#include <glm/vec2.hpp>

namespace Platform {

/// Something that the player or the system did between two frames.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Back,
        KeyDown,
        KeyUp,
        FocusGained,
        FocusLost,
        Paused,
        Resumed,
        Resized,
        Quit,
    };
    static constexpr int mouse = -1;

    Kind kind;
    /// Pixels from the window's bottom left; the notches turned for `Wheel`; the new size for `Resized`.
    glm::vec2 position{};
    /// `mouse`, or a finger's id (0 or above) that stays the same while it is down.
    int pointer = mouse;
    /// For `KeyDown` and `KeyUp`: 'A' to 'Z'.
    char letter = 0;
};

}  // namespace Platform
