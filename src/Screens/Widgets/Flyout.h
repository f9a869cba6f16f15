#pragma once

#include <vector>

#include "Engine/Core/Curve.h"
#include "Engine/Scene/Component.h"

class PooledObject;

/// How a coin, ticket or token flies: along a curve that swings out sideways by a random amount.
struct Flyout {
    /// Flies a spawned object from where it is to `destination`, which is asked each frame. On landing the
    /// object is recycled and `onLanded` runs. Recycling or deactivating it before that ends the flight
    /// silently.
    void Fly(Handle<PooledObject> flyer, std::function<Vec3()> destination, Action onLanded) const;
    /// The same along a curve that swings out towards `control`.
    void FlyVia(Handle<PooledObject> flyer, Vec3 control, std::function<Vec3()> destination,
                Action onLanded) const;

    float duration = 0;                  // seconds
    float minStrayX = 0, maxStrayX = 0;  // world units
    Curve easing = Curve::Linear();      // on top of a smooth start and stop
};

/// Recycles those that are still in use, and empties the list.
void RecycleAll(std::vector<Handle<PooledObject>>& spawned);
