#include "Engine/Animation/Easing.h"

#include <cmath>

#include "Engine/Core/Math.h"

namespace {

/// Draws back by a tenth of the way before it sets off.
float Anticipate(float t) { return t * t * (2.7f * t - 1.7f); }

/// A ball that falls for one unit of time, and bounces half as long each time that it lands.
float Bounce(float t) {
    float time = t * 2.75f - 1;
    if (time < 0) return (time + 1) * (time + 1);
    for (const float flight : {1.0f, 0.5f, 0.25f}) {
        if (time < flight) return 1 - time * (flight - time);
        time -= flight;
    }
    return 1;
}

}  // namespace

float Ease(Easing easing, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (easing) {
        case Easing::linear: return t;
        case Easing::smooth: return SmoothStep(t);
        case Easing::in: return t * t;
        case Easing::out: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Easing::back: return 1 - Anticipate(1 - t);
        case Easing::anticipate: return Anticipate(t);
        case Easing::bounce: return Bounce(t);
        case Easing::elastic: return 1 - std::pow(1 - t, 4.0f) * std::cos(t * 6 * Pi);
        case Easing::step: break;
    }
    return 0;
}
