#pragma once

#include "Engine/Animation/Animator.h"
#include "Foundation/UI/Binding/UiHookup.h"

NAMED_ENUM(AnimationFieldKey, Status, NewHighScore, EorScore, GestureTap, GestureHold, GestureRelease,
           RoundTime);

/// Fires a published trigger on its object's animator. It listens only while enabled, and fires the last
/// trigger again each time it comes back.
class AnimationField : public ElementField<AnimationFieldKey, Animator, std::optional<std::string>> {
public:
    static void Describe(Schema<AnimationField>& schema);

private:
    void OnDisable() override { Unregister(); }
    void UpdateField(const std::optional<std::string>& trigger) override;
};
