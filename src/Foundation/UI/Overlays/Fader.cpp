/*
 * Drives the alpha of one canvas group, either as a timed fade or as a fixed darkening. StartFade
 * activates the object and hands over to the Fade routine, which covers, runs the midpoint action,
 * uncovers and runs the finish action. Darken sets the same object and alpha directly.
 */
#include "Foundation/UI/Overlays/Fader.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/CanvasGroup.h"
#include "Foundation/Utilities/Routines.h"

REGISTER_COMPONENT(Fader);

void Fader::Describe(Schema<Fader>& schema) {
    schema.Field("ftueDarkenAlpha", &Fader::ftueDarkenAlpha)
        .Operation("Darken", &Fader::Darken, Caller::Code);
}

void Fader::OnWake() {
    Inst = this;
    canvasGroup = Get<CanvasGroup>();
    Owner().SetActive(false);
}

void Fader::StartFade(float duration, Action onMidpoint, Action onFinish) {
    Owner().SetActive(true);
    canvasGroup->blocksRaycasts = true;
    StartRoutine(Fade(duration, std::move(onMidpoint), std::move(onFinish)));
}

Routine Fader::Fade(float duration, Action onMidpoint, Action onFinish) {
    // With a duration of 1, alpha climbs from 0 to 1 in the first half second and falls back in
    // the second.
    const VaskUtils::Progress cover = [this](float t) { canvasGroup->alpha = t; };
    const VaskUtils::Progress uncover = [this](float t) { canvasGroup->alpha = 1 - t; };
    const Action nothing;
    // A failing action must not leave the screen covered for good.
    co_await VaskUtils::TimerLoop(duration / 2, cover, nothing);
    if (onMidpoint) Guarded(*this, onMidpoint);
    // The midpoint action may have switched this object off, for instance through Darken(false);
    // onFinish is then skipped.
    if (!Owner().IsActive()) co_return;
    co_await VaskUtils::TimerLoop(duration / 2, uncover, nothing);
    if (onFinish) Guarded(*this, onFinish);
    Owner().SetActive(false);
}

void Fader::Darken(bool darken) {
    Owner().SetActive(darken);
    canvasGroup->alpha = darken ? ftueDarkenAlpha : 0;
    canvasGroup->blocksRaycasts = false;
}
