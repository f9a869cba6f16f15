/*
 * Moves a pooled object along a quadratic Bezier curve, then recycles it and reports the landing.
 * Fly picks a control point at a random sideways distance from the start and leaves the rest to
 * FlyVia.
 */
#include "Screens/Widgets/Flyout.h"

#include "Engine/Core/Random.h"
#include "Foundation/Utilities/Geometry.h"
#include "Foundation/Utilities/PooledObject.h"
#include "Foundation/Utilities/Routines.h"

void Flyout::Fly(Handle<PooledObject> flyer, std::function<Vec3()> destination, Action onLanded) const {
    const Vec3 control = VaskUtils::AddX(flyer->Owner().Position(), Random::Range(minStrayX, maxStrayX));
    FlyVia(flyer, control, std::move(destination), std::move(onLanded));
}

void Flyout::FlyVia(Handle<PooledObject> flyer, Vec3 control, std::function<Vec3()> destination,
                    Action onLanded) const {
    const Vec3 origin = flyer->Owner().Position();
    const auto place = [=, curve = easing](float t) {
        flyer->Owner().SetPosition(
            VaskUtils::GetQuadraticBezierPoint(origin, control, destination(), curve.Evaluate(t)));
    };
    const auto land = [=] {
        flyer->Recycle();
        if (onLanded) onLanded();
    };
    // The routine belongs to the flyer rather than to the caller, so the flight ends with the
    // flyer.
    flyer->StartRoutine(VaskUtils::TimerLoop(duration, place, land));
}

void RecycleAll(std::vector<Handle<PooledObject>>& spawned) {
    // The list is emptied before the first recycle, so the loop walks a copy that nothing else can
    // change.
    for (const Handle<PooledObject>& instance : std::exchange(spawned, {}))
        if (instance && instance->InUse()) instance->Recycle();
}
