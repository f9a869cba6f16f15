#pragma once

#include "Engine/Scene/Routine.h"

class Component;

/// Steps the started routines, in the order in which they were started.
namespace RoutineRunner {

enum class Moment { AfterPhysicsStep, AfterFrameCallbacks, EndOfFrame };

/// Runs the first step at once.
RoutineHandle Start(Component& owner, Routine routine);
/// Gives a step to each routine whose wait is over at this moment.
void Resume(Moment moment);
/// Frees the routines that have ended. Never called while one runs.
void Sweep();

}  // namespace RoutineRunner
