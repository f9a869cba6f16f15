#pragma once

#include <utility>

#include "Foundation/Utilities/PooledObject.h"

/// Empties the handle, and recycles its object unless that is gone or already back in its pool.
template <class T>
void RecycleAndForget(Handle<T>& pooled) {
    if (const Handle<T> instance = std::exchange(pooled, nullptr); instance && instance->InUse())
        instance->Recycle();
}
