#pragma once

#include <optional>

#include "Engine/Core/Curve.h"
#include "Engine/UI/Button.h"

class CanvasGroup;

/// A button that plays a short animation before it acts, and locks every other such button meanwhile.
/// The back key calls the press off, and so does the closing of its screen.
class SuperButton : public Button {
public:
    NAMED_MEMBER_ENUM(AnimationTypes, None, Scale, MoveUpDown, MoveLeftRight);
    /// How it looks while it is not interactable.
    NAMED_MEMBER_ENUM(DisableTypes, None, CanvasGroupAlpha, HierarchySwap);

    static void Describe(Schema<SuperButton>& schema);

    void SetInteractable(bool value) override;
    bool AcceptsClick() const override;
    void Click() override { OnClick(); }
    void OnClick();
    bool IsBusy() const override { return rest.has_value(); }

    Event onAnimStart;
    /// The button's action. `onClick` follows it, for code that knows it only as a `Button`.
    Event onAnimFinish;

private:
    struct Pose {
        Vec3 origScale;
        Vec2 origAnchoredPos;
    };

    void OnEnable() override { ShowInteractable(); }
    void OnDisable() override;
    const Event& Effect() const override { return onAnimFinish.Bindings().empty() ? onClick : onAnimFinish; }
    Routine Animate();
    void ShowProgress(float progress);
    /// Undoes what an animation that was cut short has moved.
    void PutBack();
    void Act();
    void ShowInteractable();
    UiRect& Animated() const { return transformToAnimate ? *transformToAnimate : OwnRect(); }

    Handle<UiRect> transformToAnimate;  // none: its own
    AnimationTypes animationType = AnimationTypes::Scale;
    Curve animCurveScale{{{0, 1, 1, 1}, {0.1f, 1.2f}, {1, 1, -0.5f, -0.5f}}};
    Curve animCurveMove{{{0, 0, 1, 1}, {0.1f, 1}, {1, 0, -0.5f, -0.5f}}};
    float animDuration = 0.2f;
    float moveDistance = 10;
    Handle<CanvasGroup> highlightCanvasGroup;
    Curve animCurveHighlight{{{0, 1}, {0.5f, 0, -0.5f, 0}, {1, 0}}};
    DisableTypes disableType = DisableTypes::CanvasGroupAlpha;
    Handle<CanvasGroup> disableCanvasGroup;
    float disableCanvasGroupAlpha = 0.5f;
    std::vector<Handle<Object>> enableWhenInteractable, enableWhenNotInteractable;
    std::string audioOnAnimStart = "UI_In";
    bool lockOtherButtonsDuringAnim = true;
    float lockCooldownAfterAnim = 0.3f;

    std::optional<Pose> rest;  // where the running animation started from
    RoutineHandle animation;
};
