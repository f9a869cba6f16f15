/*
 * Edits copies of curves and looks up how long curves and animations last.
 */
#include "Foundation/Utilities/AnimationUtils.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"

namespace VaskUtils {

float Duration(const Curve& curve) {
    if (curve.keys.empty()) Fail("A curve without keys has no duration");
    // The last key is the latest only while the keys are in order of time, which `SetKey` restores
    // after each edit.
    return curve.keys.back().time;
}

Curve SetKey(Curve curve, int keyIndex, float time, float value) {
    Curve::Key& key = curve.keys.at(keyIndex);
    key.time = time;
    key.value = value;
    // Sorting can change the key's index: with keys at 0, 1 and 2, moving key 0 to 1.5 makes it
    // key 1. Keys at equal times keep their order.
    std::ranges::stable_sort(curve.keys, {}, &Curve::Key::time);
    return curve;
}

Curve ShiftKey(const Curve& curve, int keyIndex, float timeDelta) {
    const Curve::Key& key = curve.keys.at(keyIndex);
    return SetKey(curve, keyIndex, key.time + timeDelta, key.value);
}

float GetAnimationLength(const Animator& animator, std::string_view name) {
    for (const std::string& state : animator.StateNames())
        if (state.find(name) != state.npos) return animator.LengthOf(state);
    return 0;
}

}  // namespace VaskUtils
