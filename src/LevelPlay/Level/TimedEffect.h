#pragma once

#include "Foundation/Utilities/Pooling.h"

/// Shows a pooled effect at a world point for that many seconds. Without a template it does nothing.
inline void ShowTimedEffect(const Template<TimedDestroy>& effect, Vec3 position, float seconds) {
    if (effect) Pooling::Spawn(effect, nullptr, position)->Destroy(seconds);
}
