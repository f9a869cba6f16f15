#pragma once

#include <string_view>

#include "Engine/Core/Curve.h"

class Animator;

namespace VaskUtils {

/// The time of the last key. Fails for a curve without keys.
float Duration(const Curve& curve);
/// A copy with that key moved, and the keys in order of time again.
Curve SetKey(Curve curve, int keyIndex, float time, float value);
Curve ShiftKey(const Curve& curve, int keyIndex, float timeDelta);

/// The seconds of the animator's first clip whose name contains the text, or 0.
float GetAnimationLength(const Animator& animator, std::string_view name);

}  // namespace VaskUtils
