/*
 * Turns the switches of a component and its object into the wake, enable and disable callbacks,
 * and starts its routines. These callbacks run through `Guarded`, which logs an exception or,
 * while a `StopLoadingAtContentFaults` exists, passes a `ContentError` on.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Assets/Node.h"

#include "Engine/Scene/RoutineRunner.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TypeName.h"
#include "Platform/Log.h"

void Component::SetEnabled(bool value) {
    if (std::exchange(switchedOn, value) != value && ownerObject) Reconcile();
}

void Component::Remove() { Scene::RemoveAtEndOfFrame(this); }

void Component::Wake() {
    // The flag is set before the call, so `OnWake` is not repeated when it re-enters or throws.
    if (!beingDestroyed && !std::exchange(hasWoken, true)) Guarded(*this, [&] { OnWake(); });
}

void Component::Reconcile() {
    if (ownerObject->IsActive()) Wake();
    const bool shouldRun = IsActiveAndEnabled() && !beingDestroyed;
    // A negative index means that the component is not on the scene's list, so a repeated call
    // with unchanged switches ends here.
    if (shouldRun == (runningIndex >= 0)) return;
    Scene::SetRunning(*this, shouldRun);
    Guarded(*this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (Scene::Ending() || beingDestroyed) return {};
    if (ownerObject->IsActive()) return RoutineRunner::Start(*this, std::move(routine));
    LogFailure(*this, Failure("A routine cannot start on an inactive object"));
    return {};
}

namespace {

int loadsStoppingAtContentFaults = 0;

}  // namespace

StopLoadingAtContentFaults::StopLoadingAtContentFaults() { ++loadsStoppingAtContentFaults; }
StopLoadingAtContentFaults::~StopLoadingAtContentFaults() { --loadsStoppingAtContentFaults; }

bool StopLoadingAtContentFaults::Stops(const std::exception& failure) {
    return loadsStoppingAtContentFaults > 0 && dynamic_cast<const ContentError*>(&failure);
}

void LogFailure(const Component& where, const std::exception& failure) {
    Log::Error("{} (in {} on '{}')", failure.what(), TypeName(typeid(where)), where.Owner().Path());
}
