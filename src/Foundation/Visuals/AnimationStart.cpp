/*
 * Each time the component is enabled, it plays the named animation from a random point at a random
 * speed, then sets the listed parameters on the same animator. All ranges and names come from
 * content.
 */
#include "Foundation/Visuals/AnimationStart.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Core/Random.h"

REGISTER_COMPONENT(AnimationStart);

void AnimationStart::AnimFloat::Describe(Schema<AnimFloat>& schema) {
    schema.Field("name", &AnimFloat::name)
        .Field("minValue", &AnimFloat::minValue)
        .Field("maxValue", &AnimFloat::maxValue);
}

void AnimationStart::Describe(Schema<AnimationStart>& schema) {
    schema.Field("targetAnimator", &AnimationStart::targetAnimator)
        .Field("defaultAnimName", &AnimationStart::defaultAnimName)
        .Field("minNormStart", &AnimationStart::minNormStart)
        .Field("maxNormStart", &AnimationStart::maxNormStart)
        .Field("minSpeed", &AnimationStart::minSpeed)
        .Field("maxSpeed", &AnimationStart::maxSpeed)
        .Field("startBools", &AnimationStart::startBools)
        .Field("startFloats", &AnimationStart::startFloats);
}

void AnimationStart::OnEnable() {
    // Content must set `targetAnimator`; there is no fallback to an animator on the component's
    // own object.
    Animator& animator = *targetAnimator;
    // The default range of 0 to 0.5 varies the start, while the default speed range of 1 to 1 does
    // not vary the speed.
    animator.Play(defaultAnimName, Random::Range(minNormStart, maxNormStart));
    animator.SetSpeed(Random::Range(minSpeed, maxSpeed));
    for (const std::string& name : startBools) animator.SetBool(name, true);
    for (const AnimFloat& entry : startFloats)
        animator.SetFloat(entry.name, Random::Range(entry.minValue, entry.maxValue));
}
