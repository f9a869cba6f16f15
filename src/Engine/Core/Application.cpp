#include "Engine/Core/Application.h"

#include "Engine/Core/PerRun.h"

namespace Application {
namespace {

PerRun<bool> quitRequested;

}  // namespace

void Quit() { *quitRequested = true; }
bool QuitRequested() { return *quitRequested; }

}  // namespace Application
