/*
 * Holds the requests and the focus flag that pass between components and whatever runs the frames,
 * as per-run values that start afresh with each run.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/PerRun.h"

namespace Application {
namespace {

PerRun<bool> quitRequested;
// Kept as a loss, so that the initial false means focused.
PerRun<bool> focusLost;
PerRun<std::optional<std::pair<int, int>>> fullscreenRequest;

}  // namespace

void Quit() { *quitRequested = true; }
bool QuitRequested() { return *quitRequested; }

void RequestFullscreen(int width, int height) { *fullscreenRequest = {width, height}; }
std::optional<std::pair<int, int>> TakeFullscreenRequest() { return std::exchange(*fullscreenRequest, {}); }

bool HasFocus() { return !*focusLost; }
void SetHasFocus(bool focused) { *focusLost = !focused; }

}  // namespace Application
