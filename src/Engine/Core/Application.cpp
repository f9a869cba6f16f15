#include "Engine/Core/Application.h"

#include "Engine/Core/PerRun.h"

namespace Application {
namespace {

PerRun<bool> quitRequested;
PerRun<bool> focusLost;

}  // namespace

void Quit() { *quitRequested = true; }
bool QuitRequested() { return *quitRequested; }

bool HasFocus() { return !*focusLost; }
void SetHasFocus(bool focused) { *focusLost = !focused; }

}  // namespace Application
