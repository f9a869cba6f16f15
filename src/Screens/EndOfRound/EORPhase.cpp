/*
 * Plays a phase's on and off animation states; when no animator is set or found on waking, `Show`
 * and `Hide` do nothing, so a phase can work without one.
 */
#include "Screens/EndOfRound/EORPhase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Foundation/Utilities/Routines.h"

REGISTER_COMPONENT(EORPhase);

void EORPhase::Describe(Schema<EORPhase>& schema) {
    schema.Field("animator", &EORPhase::animator)
        .Field("showDisplayDelay", &EORPhase::showDisplayDelay)
        .Field("onStateName", &EORPhase::onStateName)
        .Field("offStateName", &EORPhase::offStateName)
        .Field("hideAfterPhase", &EORPhase::hideAfterPhase)
        .Field("autoContinueOnComplete", &EORPhase::autoContinueOnComplete)
        .Operation("DisableSelf", &EORPhase::DisableSelf);
}

void EORPhase::OnWake() {
    if (!animator) animator = Get<Animator>();
}

void EORPhase::Show() {
    if (!animator) return;
    // A delay of 0 or less plays the state within this call, so a derived `Show` continues with
    // the animation already requested.
    if (showDisplayDelay <= 0)
        animator->Play(onStateName);
    else
        TobrelUtils::WaitToExecute(*this, showDisplayDelay, [this] { animator->Play(onStateName); });
}

void EORPhase::Hide() {
    if (animator) animator->Play(offStateName);
}
