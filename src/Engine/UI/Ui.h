#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Object.h"

class Button;

/// The canvases of this run, taken together. Screen points are in pixels from the window's bottom left.
namespace Ui {

/// The frontmost object that catches a pointer at that point, or empty.
Handle<Object> ObjectAt(Vec2 screenPoint);
/// Whether the pointer is on a control, on a graphic that blocks it, or in the main camera's margin.
bool IsPointerOverUi();
bool IsPointerOverButton();
/// Where the middle of an object's rectangle is on the screen. The object must be under a canvas.
Vec2 ScreenPointOf(const Object& object);
/// The upright box around an object's rectangle on the screen. The object must be under a canvas.
Rect ScreenRectOf(const Object& object);

/// Fits the canvases and settles every layout. The engine does so before it draws; call it to read the
/// result of a change in the same frame.
void UpdateLayout();
/// For the engine's frame: turns this frame's input into presses, drags and clicks.
void SendPointerEvents();

struct PressableButton {
    Handle<Button> button;
    std::string name;                     // of its object
    std::vector<std::string> operations;  // that a click calls
    Vec2 screenPoint;                     // at which a click reaches it
};

/// The buttons that would answer a click now, in hierarchy order; for programs that play the game.
std::vector<PressableButton> PressableButtons();

}  // namespace Ui
