#pragma once

#include <optional>
#include <utility>

/// The running program, as components see it.
namespace Application {

/// Asks whatever runs the frames to stop after this one.
void Quit();
bool QuitRequested();

/// Asks for the window to fill the display at that resolution, in pixels.
void RequestFullscreen(int width, int height);
/// For whatever runs the frames: the latest such request, once.
std::optional<std::pair<int, int>> TakeFullscreenRequest();

bool HasFocus();
/// For the engine's frame.
void SetHasFocus(bool focused);

}  // namespace Application
