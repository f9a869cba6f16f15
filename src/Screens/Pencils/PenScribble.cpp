/*
 * Previews a pencil by steering a pooled copy along random Bezier strokes while the shared drawing
 * manager is set to follow it. Play remembers the pencil, and TakeOver claims the manager and
 * starts DrawingCr, which picks each curve and has DrawStroke trace it. The static drawingNow
 * names the scribble that holds the manager. An interrupted one keeps its shownPencil, so its
 * OnFrame claims the manager again once nobody holds it.
 */
#include "Screens/Pencils/PenScribble.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Foundation/Utilities/Geometry.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/Routines.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Pencils/Pencil.h"

REGISTER_COMPONENT(PenScribble);

namespace {

using LinePhase = DrawingManager::PreviewLinePhases;

constexpr float pencilScale = 200;  // canvas units for each of the pencil's own

}  // namespace

void PenScribble::Describe(Schema<PenScribble>& schema) {
    schema.Field("bgImage", &PenScribble::bgImage)
        .Field("lightBgSprite", &PenScribble::lightBgSprite)
        .Field("darkBgSprite", &PenScribble::darkBgSprite)
        .Field("drawingOffset", &PenScribble::drawingOffset)
        .Field("drawingSize", &PenScribble::drawingSize)
        .Field("drawingRotationRandomisation", &PenScribble::drawingRotationRandomisation)
        .Field("drawingMinSkewRandomisation", &PenScribble::drawingMinSkewRandomisation)
        .Field("drawingMaxSkewRandomisation", &PenScribble::drawingMaxSkewRandomisation)
        .Field("drawingTime", &PenScribble::drawingTime)
        .Field("travelTime", &PenScribble::travelTime)
        .Field("numLines", &PenScribble::numLines)
        .Operation("Replay", &PenScribble::Replay);
}

void PenScribble::OnLoaded() {
    // With numLines below 1, DrawStroke would take the front of an empty list.
    if (drawingTime <= 0 || numLines < 1) Fail("drawingTime and numLines must be above 0");
    if (drawingRotationRandomisation <= 0) Fail("drawingRotationRandomisation must be above 0");
}

void PenScribble::Play(Template<Pencil> pencil) {
    // Stop also forgets the shown pencil, so the new one is stored only afterwards.
    Stop();
    shownPencil = pencil;
    if (bgImage) bgImage->SetSprite(pencil->darkPreviewBg ? darkBgSprite : lightBgSprite);
    // While disabled, the pencil is only remembered; OnFrame takes over once the scribble runs
    // again.
    if (IsActiveAndEnabled()) TakeOver();
}

void PenScribble::Replay() {
    // Play takes its pencil by value, so the Stop inside it can clear shownPencil without losing
    // the argument.
    if (shownPencil) Play(shownPencil);
}

void PenScribble::Stop() {
    // Without this, OnFrame would take over again on the next frame. Disabling calls Release alone
    // and so keeps the pencil for later.
    shownPencil = nullptr;
    Release();
}

void PenScribble::OnFrame() {
    if (shownPencil && !drawingNow) TakeOver();
}

void PenScribble::TakeOver() {
    // The previous holder has to let go before the setup below, because its Release disables the
    // manager and clears the preview pencil.
    if (drawingNow) drawingNow->Release();
    drawingNow = this;

    pencilInstance = Pooling::Spawn(shownPencil, Owner(), {}, {}, Vec3(pencilScale));
    pencilInstance->SetUi(true);

    // The last level may have left its lines, its eraser or its empty budget behind.
    DrawingManager& manager = *DrawingManager::Inst;
    manager.DestroyLines();
    manager.SetErasing(false);
    DrawingManager::SetCanDraw(true);
    manager.SetPreviewPencil(pencilInstance);
    manager.SetEnabled(true);
    StartRoutine(DrawingCr());
}

void PenScribble::Release() {
    // A scribble that has been interrupted must not switch off the manager under the one now
    // drawing.
    if (drawingNow.Get() != this) return;
    drawingNow = nullptr;
    StopAllRoutines();
    // The member is emptied first, and a copy that is no longer in use is not recycled a second
    // time.
    if (const Handle<Pencil> pencil = std::exchange(pencilInstance, nullptr); pencil && pencil->InUse()) {
        pencil->Disable();
        pencil->SetUi(false);
        pencil->Recycle();
    }
    if (const Handle<DrawingManager> manager = DrawingManager::Inst) {
        DrawingManager::SetPreviewLinePhase(LinePhase::Inactive);
        manager->DestroyLines();
        manager->SetEnabled(false);
        manager->SetPreviewPencil(nullptr);
    }
}

Vec3 PenScribble::GetPointOnOval(float rotation) const {
    // With no offset and half-axes of 480 and 230, 0 degrees gives (0, 230) and 90 gives (-480,
    // 0).
    return drawingOffset + Vec3(Rotated(Vec2(0, 1), rotation) * drawingSize, 0);
}

float PenScribble::PickStartAngle(float last) const {
    for (;;) {
        const float diagonal = 90.f * Random::Between(0, 4) + 45;
        const float angle =
            diagonal + Random::Range(-drawingRotationRandomisation, drawingRotationRandomisation);
        // The last stroke ran from last to the opposite point, and both are avoided. After 50, a
        // pick of 45 is only 5 away and 225 is 5 from the far end at 230, so both are drawn again;
        // 135 is 85 and 95 away and passes. The fmod brings the far end back into one turn: 225 +
        // 180 becomes 45.
        if (std::abs(angle - last) >= 45 && std::abs(angle - std::fmod(last + 180, 360.f)) >= 45)
            return angle;
    }
}

Routine PenScribble::DrawingCr() {
    float angle = 0, direction = 1;
    for (bool first = true;; first = false, direction = -direction) {
        angle = PickStartAngle(angle);
        float skew = Random::Range(drawingMinSkewRandomisation, drawingMaxSkewRandomisation);
        if (Random::Between(0, 2) == 0) skew = -skew;
        // The two control points lie opposite each other, which bends the stroke into an S. Angle
        // 45, direction 1 and skew 30 give points at 45, 105, 285 and 225 degrees. Direction -1
        // swaps the two bends, so successive strokes curve differently.
        const std::array curvePoints{GetPointOnOval(angle), GetPointOnOval(angle + 90 * direction - skew),
                                     GetPointOnOval(angle + 270 * direction - skew),
                                     GetPointOnOval(angle + 180 * direction)};

        // The pencil is out of sight between strokes, so its way to the next one is only a pause.
        pencilInstance->SetIsInactivePreviewPencil(true);
        if (!first) co_await Seconds(travelTime.value_or(drawingTime));
        // Placed before DrawStroke enables the pencil, so that the line does not begin where the
        // last stroke ended.
        pencilInstance->Owner().SetLocalPosition(curvePoints[0]);
        co_await DrawStroke(curvePoints);
    }
}

Routine PenScribble::DrawStroke(std::array<Vec3, 4> curvePoints) {
    // A reference to the manager's own list, so the erase below removes the line there too.
    std::vector<Handle<DrawnLine>>& lines = DrawingManager::Inst->LineInstances();
    // Room is made only as a new stroke begins: with numLines at 1, the finished line stays
    // visible through the pause before it.
    if (std::ssize(lines) >= numLines) {
        if (lines.front() && lines.front()->InUse()) lines.front()->Recycle();
        lines.erase(lines.begin());
    }
    pencilInstance->Enable(/*tracesHint=*/false);
    pencilInstance->SetIsInactivePreviewPencil(false);
    DrawingManager::SetPreviewLinePhase(LinePhase::Start);

    const VaskUtils::Progress follow = [this, p = curvePoints](float t) {
        pencilInstance->Owner().SetLocalPosition(VaskUtils::GetCubicBezierPoint(p[0], p[1], p[2], p[3], t));
    };
    co_await VaskUtils::TimerLoop(drawingTime, follow, Action());

    DrawingManager::SetPreviewLinePhase(LinePhase::End);
    pencilInstance->Disable();
    // The drawing manager has to see this line end before the next one starts.
    co_await OneFrame();
}
