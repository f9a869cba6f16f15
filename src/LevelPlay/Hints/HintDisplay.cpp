// The part of LevelSegment that shows its hint lines.
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Render/LineRenderer.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "LevelPlay/Devices/MovingObject.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/StrokeGeometry.h"
#include "LevelPlay/Hints/HintTrigger.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Platform/Log.h"
#include "Screens/InLevel/PNL_HUD.h"

using Tandrel::Game;

// The order in which the renderers are found is the order that `currentHintIndex` steps through. A
// level without hints gets an empty parent, so later code can switch the parent on and off and
// still find no line to trace.
void LevelSegment::CollectHints() {
    hintParent = Owner().Find("--Hints--");
    if (!hintParent) hintParent = Object::Create("--Hints--", Owner());
    hintLineRenderers = hintParent->GetAllBelow<LineRenderer>();
}

// With two hint lines, indexes 0 and 1 give a line, while -1 (set during `Init`) and 2 (past the
// last) give null. Callers must test for that.
Handle<LineRenderer> LevelSegment::CurrentHintLineRenderer() const {
    const bool exists = currentHintIndex >= 0 && currentHintIndex < std::ssize(hintLineRenderers);
    return exists ? hintLineRenderers[currentHintIndex] : nullptr;
}

std::vector<Vec2> LevelSegment::CurrentHintPoints() const {
    const Handle<LineRenderer> hint = CurrentHintLineRenderer();
    if (!hint) return {};
    return {hint->Positions().begin(), hint->Positions().end()};
}

// The parent is switched first because `StartHintCoroutine` does nothing while `HintEnabled` is
// false. The old pencil is returned in both directions, so showing a hint again starts its tracing
// afresh.
void LevelSegment::SetHintsEnabled(bool enable) {
    if (!hintParent) return;
    hintParent->SetActive(enable);
    StopTracingHint();
    // The first hint shows the movers where its line suits them.
    if (currentHintIndex == 0)
        for (const auto& mover : movingObjects)
            enable ? mover->SnapToHintPos(hintPauseTime) : mover->MoveFromHint();
    if (!enable) return;
    if (PNL_HUD::Inst) PNL_HUD::Inst->SetHintButtonEnabled(false);
    // The length must be that of the new current line before tracing starts, since `TraceHint`
    // takes both its duration and its positions from it.
    UpdateHintLength();
    StartHintCoroutine();
    for (int i = 0; i < std::ssize(hintLineRenderers); ++i) {
        hintLineRenderers[i]->SetEnabled(i == currentHintIndex);
        hintLineRenderers[i]->SetColor(pulseColor);
    }
}

// This also drops the delay that a trigger is still counting down. A `HintTrigger` cancelled this
// way stays used up until the next `Init` clears its flag.
void LevelSegment::StopHints() {
    for (const auto& object : resettableObjects)
        if (object.As<TutorialTrigger>()) object->StopAllRoutines();
}

// `DrawingManager::LerpToHint` reads the nearest points stored here, so a stroke has to be checked
// before it is morphed.
bool LevelSegment::CheckHint(std::span<const Vec2> points) {
    return StrokeGeometry::Follows(points, CurrentHintPoints(),
                                   DrawingManager::Inst->averageHintClosenessRequired, closestHintVerts);
}

void LevelSegment::UpdateHintLength() { hintLength = StrokeGeometry::Length(CurrentHintPoints()); }

// Relies on `hintLength` being up to date: with a length of 8, `t` = 0.25 gives the point 2 units
// along. A line of fewer than two points has no direction to follow, so it logs an error and gives
// a default position.
Vec3 LevelSegment::GetHintPosition(float t) const {
    const std::vector<Vec2> points = CurrentHintPoints();
    if (points.size() >= 2) return Vec3(StrokeGeometry::PointAlong(points, hintLength * t), 0);
    Log::Error("Hints not set up correctly for {}!", Name());
    return {};
}

void LevelSegment::OnFrame() {
    if (!HintEnabled()) return;
    // The sine runs from -1 to 1, so the alpha swings between 0.4 and 0.9 and the line never fades
    // out completely.
    pulseColor.a = float(std::sin(Time::Now() * Game::Inst->hintPulseSpeed)) * 0.25f + 0.65f;
    for (const auto& hint : hintLineRenderers) hint->SetColor(pulseColor);
}

void LevelSegment::OnDisable() { StopTracingHint(); }

void LevelSegment::StartHintCoroutine() {
    if (!HintEnabled() || !CurrentHintLineRenderer()) return;
    // Stops the earlier routine first, so that two of them never move the same pencil.
    hintIe.Stop();
    hintIe = StartRoutine(TraceHint());
}

Routine LevelSegment::TraceHint() {
    const auto follow = [this](float t) { hintPencilInstance->Owner().SetPosition(GetHintPosition(t)); };
    while (true) {
        if (!hintPencilInstance) hintPencilInstance = Pooling::Spawn(Game::CurrentPencilPrefab());
        hintPencilInstance->SetUi(false);
        hintPencilInstance->Enable(true);
        co_await VaskUtils::TimerLoop(hintLength / Game::Inst->hintDrawSpeed, follow, Action());
        hintPencilInstance->FadeOut({}, false);
        // Waits out the fade as well as the pause between passes, so the pencil is not enabled
        // again halfway through fading.
        co_await Seconds(hintPencilInstance->fadeTime + Game::Inst->hintReplayDelay);
    }
}

void LevelSegment::StopTracingHint() {
    // The routine goes first because it uses `hintPencilInstance`, which the next step empties.
    // Emptying it also makes the next trace spawn a pencil of its own.
    hintIe.Stop();
    const Handle<Pencil> pen = std::exchange(hintPencilInstance, nullptr);
    if (!pen || !pen->InUse()) return;
    // Recycling alone would leave its scribbling sound, or its fade, running.
    if (pen->Owner().ActiveSelf()) pen->Disable();
    pen->Recycle();
}
