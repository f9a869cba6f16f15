#pragma once

#include <vector>

#include "Engine/Core/Math.h"

/// A function of one parameter through keys with slopes. It holds its end values outside the keys.
struct Curve {
    struct Key {
        float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
        bool operator==(const Key&) const = default;
    };

    static Curve Constant(float value) { return {{{0, value}}}; }
    static Curve Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }
    static Curve Smooth() { return {{{0, 0}, {1, 1}}}; }

    /// A curve without keys is the identity.
    float Evaluate(float time) const;

    std::vector<Key> keys;  // by rising time
    bool operator==(const Curve&) const = default;
};

/// Colours blended along 0 to 1.
struct Gradient {
    struct Stop {
        float time = 0;
        Color color;
        bool operator==(const Stop&) const = default;
    };

    static Gradient Solid(Color color) { return {{{0, color}}}; }

    /// A gradient without stops is white.
    Color Evaluate(float time) const;

    std::vector<Stop> stops;  // by rising time
    bool operator==(const Gradient&) const = default;
};
