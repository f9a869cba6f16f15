#pragma once

#include "Engine/Scene/Component.h"

class Animator;

/// A visibility flag that is kept in a parameter of an animator, which shows it.
class AnimatedReveal : public Component {
public:
    static void Describe(Schema<AnimatedReveal>& schema);

    /// False without an animator.
    bool IsVisible() const;
    void SetIsVisible(bool value);

private:
    void OnWake() override;

    Handle<Animator> animator;
    std::string visibleBoolParameter = "IsVisible";
};
