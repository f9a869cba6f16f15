/*
 * Keeps a visibility flag in an animator's bool parameter, with no copy of its own, so reads and
 * writes both go straight to the animator.
 */
#include "Foundation/UI/Overlays/AnimatedReveal.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(AnimatedReveal);

void AnimatedReveal::Describe(Schema<AnimatedReveal>& schema) {
    schema.Field("animator", &AnimatedReveal::animator)
        .Field("visibleBoolParameter", &AnimatedReveal::visibleBoolParameter)
        .Operation("SetIsVisible", &AnimatedReveal::SetIsVisible, Caller::Code);
}

void AnimatedReveal::OnWake() {
    // An animator that is already assigned wins over the one on this object.
    if (!animator) animator = Get<Animator>();
}

bool AnimatedReveal::IsVisible() const { return animator && animator->GetBool(visibleBoolParameter); }

void AnimatedReveal::SetIsVisible(bool value) {
    if (animator) animator->SetBool(visibleBoolParameter, value);
}
