/*
 * Starts follow-up work once an animator reaches some state, by running waits as routines on a
 * component that the caller names. `WaitForAnimation` waits for the state and then for the rest of
 * its current loop, while the play functions wait for the animator to be enabled.
 */
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Foundation/Utilities/Routines.h"

namespace VaskUtils {

Routine WaitForAnimation(Handle<Animator> anim, Handle<Component> caller, Action onFinish,
                         std::string animationName) {
    if (animationName.empty()) {
        co_await OneFrame();
    } else {
        // The wait may outlive this routine, so it keeps its own copies.
        const RoutineHandle wait = caller->StartRoutine(
            WaitForCondition([anim, animationName] { return anim->State().name == animationName; }, {}));
        co_await wait;
    }
    const auto state = anim->State();
    // Only the fraction of the current loop counts: a length of 2 at normalized time 1.25 leaves 2
    // * 0.75 = 1.5 seconds, less this frame's time.
    const float left = state.length * (1 - std::fmod(state.normalizedTime, 1.0f)) - Time::Delta();
    const RoutineHandle delay = caller->StartRoutine(Delay(left, std::move(onFinish)));
    co_await delay;
}

void PlayWhenEnabled(Handle<Animator> anim, std::string state, Component& runOn, float normalizedTime) {
    runOn.StartRoutine(WaitForCondition([anim] { return anim->IsActiveAndEnabled(); },
                                        [=] { anim->Play(state, normalizedTime); }));
}

void EnableObjectAndPlay(Handle<Animator> anim, std::string state, Component& runOn, float normalizedTime) {
    anim->Owner().SetActive(true);
    PlayWhenEnabled(anim, std::move(state), runOn, normalizedTime);
}

}  // namespace VaskUtils
