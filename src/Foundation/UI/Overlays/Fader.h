#pragma once

#include "Engine/Scene/Component.h"

class CanvasGroup;

/// Covers the screen for transitions and darkens it for tutorials. Its object is active exactly while it
/// does.
class Fader : public Component {
public:
    static inline Handle<Fader> Inst;

    static void Describe(Schema<Fader>& schema);

    /// Fades out and in again over `duration` scaled seconds. `onMidpoint` runs while the screen is covered
    /// and `onFinish` just before the object is deactivated; either may be empty.
    void StartFade(float duration, Action onMidpoint, Action onFinish);
    /// Unlike a fade, lets the pointer through to the button that the tutorial is about.
    /// Switching it off also ends a running fade, without its actions.
    void Darken(bool darken);

private:
    void OnWake() override;
    Routine Fade(float duration, Action onMidpoint, Action onFinish);

    float ftueDarkenAlpha = 0.5f;
    Handle<CanvasGroup> canvasGroup;
};
