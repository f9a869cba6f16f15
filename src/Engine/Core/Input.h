#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Math.h"

namespace Platform {
struct InputEvent;
}

/// What the player is doing in this frame. Points are in pixels from the window's bottom left.
namespace Input {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;
    Vec2 position, delta;
    Phase phase = Phase::Began;
};

// The pointer is the left mouse button or the first finger. A press and its release never share a frame.
Vec2 PointerPosition();
bool PointerWentDown();
bool PointerHeld();
bool PointerWentUp();
/// Notches turned in this frame.
Vec2 Wheel();
/// The fingers on the screen, oldest first; one that was lifted in this frame is still listed.
const std::vector<Touch>& Touches();
bool BackPressed();
/// While a handler is set, the back key goes to it alone: for what covers the whole game.
void CaptureBack(std::function<void()> handler);
/// Whether the key of that capital letter is down.
bool KeyHeld(char letter);

// For the engine's frame.
void Queue(const Platform::InputEvent& event);
void BeginFrame();

}  // namespace Input

namespace Screen {

/// The window's size in pixels.
Vec2i Size();
float Aspect();
void SetSize(Vec2i size);
/// Pixels per inch; 96 until the display has said otherwise.
float Dpi();
void SetDpi(float dpi);

}  // namespace Screen
