#pragma once

#include <box2d/b2_math.h>

#include <cmath>

#include "Engine/Core/Math.h"

inline b2Vec2 ToBox2D(Vec2 value) { return {value.x, value.y}; }
inline Vec2 FromBox2D(b2Vec2 value) { return {value.x, value.y}; }

/// Box2D aborts the program on numbers that it cannot work with, so nothing else is handed to it.
inline bool Workable(float value) { return std::abs(value) < 1e6f; }
inline bool Workable(Vec2 value) { return Workable(value.x) && Workable(value.y); }
