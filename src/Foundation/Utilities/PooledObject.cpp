/*
 * Gives pooled objects their spawn state and their delayed return, leaving the pool work to
 * `Pooling`. `OnSpawn` and `OnRecycle` bracket each use.
 */
#include "Foundation/Utilities/PooledObject.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/Routines.h"

REGISTER_COMPONENT(PooledObject);
REGISTER_COMPONENT(TimedDestroy);

void PooledObject::Recycle() { Pooling::Recycle(*this); }

void PooledObject::Recycle(float delay) {
    // The handle is kept so that `OnDisable` can cancel the wait; otherwise an old delay could cut
    // short a later use.
    recycleDelayIe = StartRoutine(VaskUtils::Delay(delay, [this] { Recycle(); }));
}

Handle<PooledObject> PooledObject::SwapFor(const AnyTemplate& incoming) {
    return Pooling::Swap(*this, incoming);
}

void PooledObject::OnSpawn(const AnyTemplate&) {
    inUse = true;
    lastInstantiatedTime = static_cast<float>(Time::Now());
}

void PooledObject::OnRecycle() { inUse = false; }

void PooledObject::OnDisable() { std::exchange(recycleDelayIe, {}).Stop(); }

void TimedDestroy::Destroy(float delay) {
    StartRoutine(VaskUtils::Delay(delay, [this] { Recycle(); }));
}
