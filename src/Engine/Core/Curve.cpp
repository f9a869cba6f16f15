/*
 * Evaluates curves and gradients by searching in order for the first key or stop later than the
 * given time, then blending from the one before it.
 */
#include "Engine/Core/Curve.h"

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key &a = keys[i - 1], &b = keys[i];
        if (time >= b.time) continue;
        const float span = b.time - a.time, t = (time - a.time) / span;
        // A cubic Hermite segment. For Linear() at 0.25 the smooth step gives 0.15625 and the
        // slopes add 0.09375, which makes 0.25.
        return LerpUnclamped(a.value, b.value, SmoothStep(t)) +
               span * t * (1 - t) * (a.slopeOut * (1 - t) - b.slopeIn * t);
    }
    return keys.back().value;
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return Color::White();
    if (time <= stops.front().time) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        const Stop &a = stops[i - 1], &b = stops[i];
        if (time < b.time) return Lerp(a.color, b.color, InverseLerp(a.time, b.time, time));
    }
    return stops.back().color;
}
