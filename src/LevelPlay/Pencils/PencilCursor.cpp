/*
 * Shows, wobbles and fades a pen, together with its scribbling sounds. Enable starts the loop
 * sound, and FadeOut or Disable ends it. The sprite's alpha and the fade routine are shared state:
 * whatever shows the pen goes through RestoreSprite, which stops the fade before it resets the
 * alpha.
 */
#include <cmath>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/InkLayers.h"
#include "LevelPlay/Pencils/Pencil.h"

namespace {

void EndScribbling() {
    Audio::Stop("Line_Draw_Lp");
    Audio::Play("Line_Draw_End");
}

}  // namespace

void Pencil::OnLoaded() {
    if (!spriteRenderer) spriteRenderer = Owner().GetBelow<SpriteRenderer>();
    // Read once, before a fade can change it; later fades start from this alpha and RestoreSprite
    // returns to it.
    if (spriteRenderer) initAlpha = spriteRenderer->color.a;
}

void Pencil::OnSpawn(const AnyTemplate& source) {
    PooledObject::OnSpawn(source);
    // One pool serves the cursor, the hints and the previews.
    isHintPencil = isInactivePreviewPencil = false;
    RestoreSprite();
}

void Pencil::RestoreSprite() {
    // A fade left running would lower the alpha again and deactivate the pen at its end.
    fadeIe.Stop();
    spriteRenderer->SetEnabled(true);
    spriteRenderer->color.a = initAlpha;
}

void Pencil::OnFrame() {
    if (isHintPencil) {
        const Handle<Pencil> cursor = DrawingManager::Inst->PencilInstance();
        if (!cursor) return;
        const bool cursorActive = cursor->Owner().IsActive();
        // A hint pen shows only while the player's own pen is away. If that pen is active but
        // fully transparent, the hint keeps its present state.
        if (!cursorActive || cursor->spriteRenderer->color.a > 0) spriteRenderer->SetEnabled(!cursorActive);
    } else if (!fadeIe && !isInactivePreviewPencil && animationLength > 0) {
        // With a length of 0.5 s, time 10.2 gives 20.4 and so phase 0.4. The test for a positive
        // length keeps the division valid.
        const float phase = float(std::fmod(Time::Now() / animationLength, 1.0));
        Owner().SetAngle(Lerp(animationAngleMin, animationAngleMax, rotationCurve.Evaluate(phase)));
    }
}

void Pencil::Enable(bool tracesHint) {
    isHintPencil = tracesHint;
    // OnFrame does not turn a hint pen, so it gets the middle angle once: -10 and 20 give 5.
    if (isHintPencil) Owner().SetAngle((animationAngleMin + animationAngleMax) / 2);
    Owner().SetActive(true);
    RestoreSprite();
    Audio::Play("Line_Draw_Start");
    Audio::Play("Line_Draw_Lp");
}

void Pencil::FadeOut(Action onFinish, bool hidePencilImmediately) {
    EndScribbling();
    fadeIe.Stop();
    const Handle<Pencil> self = this;
    const auto finish = [self, onFinish] {
        if (self) self->Owner().SetActive(false);
        if (onFinish) onFinish();
    };
    if (hidePencilImmediately) return finish();
    const auto fade = [self](float t) {
        if (self) self->spriteRenderer->color.a = self->initAlpha * (1 - t);
    };
    // The routine runs on the Game, not on the pen, so both callbacks test the handle first.
    // onFinish is called even if the pen is gone by then.
    fadeIe = Tandrel::Game::Inst->StartRoutine(VaskUtils::TimerLoop(fadeTime, fade, finish));
}

void Pencil::Disable() {
    fadeIe.Stop();
    spriteRenderer->color.a = 0;
    Owner().SetActive(false);
    EndScribbling();
}

void Pencil::SetUi(bool ui) { SetInkLayers(Owner(), ui); }
