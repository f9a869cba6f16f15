/*
 * Plays a press as animation first and action second. `OnClick` takes the lock and starts the
 * routine, `Animate` scales or moves the target frame by frame, and `Act` then invokes the finish
 * and click events. `rest` holds the target's pose only while an animation is under way, and
 * `PutBack` restores it after a cancelled one. The end time of the cooldown is shared, so one
 * button's press can hold back the others.
 */
#include "Foundation/UI/Buttons/SuperButton.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"

REGISTER_COMPONENT(SuperButton);

namespace {

constexpr float lockMargin = 0.05f;  // seconds that the lock outlasts the animation's nominal length
constexpr Vec2 vec2Up{0, 1}, vec2Right{1, 0};
PerRun<double> cooldownEndTime;

}  // namespace

void SuperButton::Describe(Schema<SuperButton>& schema) {
    schema.Inherit<Button>()
        .Field("transformToAnimate", &SuperButton::transformToAnimate)
        .Field("animationType", &SuperButton::animationType)
        .Field("animCurveScale", &SuperButton::animCurveScale)
        .Field("animCurveMove", &SuperButton::animCurveMove)
        .Field("animDuration", &SuperButton::animDuration)
        .Field("moveDistance", &SuperButton::moveDistance)
        .Field("highlightCanvasGroup", &SuperButton::highlightCanvasGroup)
        .Field("animCurveHighlight", &SuperButton::animCurveHighlight)
        .Field("disableType", &SuperButton::disableType)
        .Field("disableCanvasGroup", &SuperButton::disableCanvasGroup)
        .Field("disableCanvasGroupAlpha", &SuperButton::disableCanvasGroupAlpha)
        .Field("enableWhenInteractable", &SuperButton::enableWhenInteractable)
        .Field("enableWhenNotInteractable", &SuperButton::enableWhenNotInteractable)
        .Field("audioOnAnimStart", &SuperButton::audioOnAnimStart)
        .Field("onAnimStart", &SuperButton::onAnimStart)
        .Field("onAnimFinish", &SuperButton::onAnimFinish)
        .Field("lockOtherButtonsDuringAnim", &SuperButton::lockOtherButtonsDuringAnim)
        .Field("lockCooldownAfterAnim", &SuperButton::lockCooldownAfterAnim)
        .Operation("OnClick", &SuperButton::OnClick, Caller::Code);
}

void SuperButton::SetInteractable(bool value) {
    Button::SetInteractable(value);
    ShowInteractable();
}

void SuperButton::ShowInteractable() {
    if (disableType == DisableTypes::CanvasGroupAlpha && disableCanvasGroup)
        disableCanvasGroup->alpha = Interactable() ? 1 : disableCanvasGroupAlpha;
    if (disableType != DisableTypes::HierarchySwap) return;
    for (const Handle<Object>& object : enableWhenInteractable) object->SetActive(Interactable());
    for (const Handle<Object>& object : enableWhenNotInteractable) object->SetActive(!Interactable());
}

bool SuperButton::AcceptsClick() const {
    return Button::AcceptsClick() && !IsBusy() && Time::Now() >= *cooldownEndTime;
}

void SuperButton::OnClick() {
    if (!AcceptsClick()) return;
    onAnimStart.Invoke();
    // With a duration of 0.2 the lock lasts 0.25 seconds. A finished animation replaces this end
    // time, while a cancelled one lets it run out.
    if (lockOtherButtonsDuringAnim) *cooldownEndTime = Time::Now() + animDuration + lockMargin;
    if (animationType == AnimationTypes::None)
        Act();
    else if (IsActiveAndEnabled())
        animation = StartRoutine(Animate());
}

Routine SuperButton::Animate() {
    rest = Pose{Animated().Owner().LocalScale(), Animated().AnchoredPosition()};
    for (float progress = 0; progress < 1;) {
        // A duration of zero jumps straight to the end instead of dividing by zero. The last step
        // can overshoot, as 0.9 + 0.2 = 1.1 does, so the curves may be evaluated past 1.
        progress += animDuration > 0 ? Time::Delta() / animDuration : 1;
        ShowProgress(progress);
        co_await OneFrame();
        // Its action would otherwise be aimed at a screen that has been left in the meantime.
        if (Input::BackPressed() || !CanvasGroup::AllowsInteraction(Owner())) {
            PutBack();
            co_return;
        }
    }
    // The pose is dropped before acting, so an action that disables the button leaves `PutBack`
    // nothing to restore, and the target stays where its curve ended.
    rest.reset();
    *cooldownEndTime = Time::Now() + lockCooldownAfterAnim;
    Act();
}

// Works from the resting pose, not the current one, so steps do not add up: a scale curve at 1 or
// a move curve at 0 is the pose at rest.
void SuperButton::ShowProgress(float progress) {
    if (animationType == AnimationTypes::Scale) {
        Animated().Owner().SetLocalScale(rest->origScale * animCurveScale.Evaluate(progress));
    } else {
        const Vec2 direction = animationType == AnimationTypes::MoveUpDown ? vec2Up : vec2Right;
        Animated().SetAnchoredPosition(rest->origAnchoredPos +
                                       direction * moveDistance * animCurveMove.Evaluate(progress));
    }
    if (highlightCanvasGroup) highlightCanvasGroup->alpha = animCurveHighlight.Evaluate(progress);
}

void SuperButton::Act() {
    onAnimFinish.Invoke();
    onClick.Invoke();
}

void SuperButton::OnDisable() {
    Button::OnDisable();
    // Stopped before the pose is restored, so that the routine cannot move the target again
    // afterwards.
    animation.Stop();
    PutBack();
}

void SuperButton::PutBack() {
    // Nothing is held unless an animation was cut short, so disabling an idle button changes no
    // pose.
    if (!rest) return;
    Animated().Owner().SetLocalScale(rest->origScale);
    Animated().SetAnchoredPosition(rest->origAnchoredPos);
    // The highlight's earlier alpha is not remembered, so it takes the value of the curve's last
    // key. A curve without keys has none to take.
    if (highlightCanvasGroup && !animCurveHighlight.keys.empty())
        highlightCanvasGroup->alpha = animCurveHighlight.keys.back().value;
    rest.reset();
}
