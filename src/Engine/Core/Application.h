#pragma once

/// The running program, as components see it.
namespace Application {

/// Asks whatever runs the frames to stop after this one.
void Quit();
bool QuitRequested();

bool HasFocus();
/// For the engine's frame.
void SetHasFocus(bool focused);

}  // namespace Application
