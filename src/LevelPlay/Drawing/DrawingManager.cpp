/*
 * Runs a stroke from press to release. OnPhysicsStep pulls the pen after the real pointer, and
 * OnFrame turns the pointer's state, or the preview phase, into Press, Hold and Release. Hold adds
 * points to newVerticies and shows them on the spawned line; FinishDrawing then discards the line,
 * snaps it to the hint or keeps it in lineInstances, and EndStroke resets the shared state for the
 * next press. With erasing set, the same events drive the eraser instead, and while a snap is
 * running OnFrame does nothing.
 */
#include "LevelPlay/Drawing/DrawingManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/TrailRenderer.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/RecycleAndForget.h"
#include "Foundation/Utilities/ScreenMath.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/DrawnBall.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Drawing/FreezeMoving.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "LevelPlay/Player/DeathCutscene.h"
#include "Platform/Log.h"

using Tandrel::Game;

REGISTER_COMPONENT(DrawingManager);

namespace {

// Farther than this from the pointer, a pen tip that touches what may not be drawn through is held back by
// it.
constexpr float HeldBackDistance = 2 * DrawingManager::VerticesDistance;
// The held-back mark lands squashed, by this much at first, and settles at this rate a second.
constexpr float HeldBackSquash = 0.35f, HeldBackSettling = 12;

void SetUpPenLayers() {
    // The pen would shove aside whatever moves freely, and a no-draw zone is there for the pen alone.
    Physics::IgnoreLayerCollision("OnDraw", {"OnDraw", "Drawing", "Player", "Projectile", "Chain"});
    LayerMask allButThePen;
    allButThePen.bits = ~LayerMask{"OnDraw"}.bits;
    Physics::IgnoreLayerCollision("Undrawable", allButThePen);
    Physics::HideFromCasts("OnDraw");
    Physics::HideFromCasts("Undrawable");
}

}  // namespace

void DrawingManager::Describe(Schema<DrawingManager>& schema) {
    schema.Field("mousePointer", &DrawingManager::mousePointer)
        .Field("defaultLinePrefab", &DrawingManager::defaultLinePrefab)
        .Field("eraserTrailPrefab", &DrawingManager::eraserTrailPrefab)
        .Field("material", &DrawingManager::material)
        .Field("lineWidth", &DrawingManager::lineWidth)
        .Field("forceEqualVertDistance", &DrawingManager::forceEqualVertDistance)
        .Field("initialVertsToAverage", &DrawingManager::initialVertsToAverage)
        .Field("massCenterPrecision", &DrawingManager::massCenterPrecision)
        .Field("dynamicMass", &DrawingManager::dynamicMass)
        .Field("massScale", &DrawingManager::massScale)
        .Field("gravityScale", &DrawingManager::gravityScale)
        .Field("averageHintClosenessRequired", &DrawingManager::averageHintClosenessRequired)
        .Field("ballSpawnTime", &DrawingManager::ballSpawnTime)
        .Field("eraserInstance", &DrawingManager::eraserInstance)
        .Field("ftueEraserInstance", &DrawingManager::ftueEraserInstance)
        .Field("eraseRadius", &DrawingManager::eraseRadius)
        .Field("ballMassEraseRate", &DrawingManager::ballMassEraseRate)
        .Field("heldBackMark", &DrawingManager::heldBackMark)
        .Field("heldBackCueGap", &DrawingManager::heldBackCueGap);
}

void DrawingManager::SetCanDraw(bool can) {
    if (Inst) Inst->canDraw = can;
}

void DrawingManager::SetPreviewLinePhase(PreviewLinePhases phase) {
    if (Inst) Inst->previewLinePhase = phase;
}

const Pencil* DrawingManager::ActivePencil() {
    if (InPreviewMode()) return Inst->previewPencil.Get();
    const Template<Pencil> selected = Game::CurrentPencilPrefab();
    return selected ? &*selected : nullptr;
}

void DrawingManager::OnWake() {
    Inst = this;
    SetEnabled(false);
    if (mousePointer) mouseCollider = mousePointer->Get<Collider>();
    lineInstances.reserve(LinePoolSize);
    for (auto* points : {&newVerticies, &vertsCopy, &lerpVerts, &interpolatedHintVerts})
        points->reserve(DrawnLine::MaxVerts);
    SetUpPenLayers();
}

void DrawingManager::OnStart() {
    if (defaultLinePrefab) Pooling::AddPool(defaultLinePrefab, InitLinePoolSize);
    for (const Template<Pencil>& pencil : Game::Inst->Pencils()) {
        Pooling::AddPool(pencil, 1);
        if (pencil->linePrefab) Pooling::AddPool(pencil->linePrefab, InitLinePoolSize);
    }
    mousePointerTargetJoint = mousePointer->Get<TargetJoint>();
    // The pen's scale is the ink width, so its collider grows with the ink. EnablePencil cancels
    // this scale for the pencil shown on it.
    mousePointer->SetLocalScale(Vec3(lineWidth));
}

void DrawingManager::OnDisable() {
    DropSnap();
    SetPenHeldBack(false);
}

Vec2 DrawingManager::PointerInWorld() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

void DrawingManager::OnPhysicsStep() {
    if (!mousePointerTargetJoint) {
        Log::Error("There is no MousePointerTargetJoint for allocation");
    } else if (!Camera::Main()) {
        Log::Error(
            "There is no Main Camera for determining the conversion of input location to world point for the "
            "MousePointerTargetJoint");
    } else {
        // The joint gets a target instead of the body a position, so the physics step can stop the
        // pen at an obstacle on the way to the pointer.
        mousePointerTargetJoint->target = PointerInWorld();
    }
}

void DrawingManager::OnFrame() {
    if (lerping) return;
    if (Fader::Inst && Fader::Inst->Owner().IsActive()) {
        if (drawing) FinishDrawing(true, false, true);
        return;
    }
    if (erasing && Input::PointerHeld()) {
        if (!currentEraserTrail && Game::LevelStarted()) SpawnEraserTrail();
    } else if (currentEraserTrail) {
        RemoveEraserTrail();
    }

    const bool byHand = !InPreviewMode();
    // A stroke that has just started skips Hold until the next frame. A press with the eraser
    // falls through, so the eraser rubs from its first frame.
    if (((byHand && Input::PointerWentDown()) || previewLinePhase == PreviewLinePhases::Start) && Press())
        return;
    if ((byHand && Input::PointerHeld()) || previewLinePhase == PreviewLinePhases::Drawing) Hold();
    if (((byHand && Input::PointerWentUp()) || previewLinePhase == PreviewLinePhases::End) && !erasing)
        Release();
    if (erasing && Input::PointerWentUp()) erasingFromHint = false;
    lastMousePos = PointerInWorld();
    if (!drawing) SetPenHeldBack(false);
    UpdateHeldBackMark();
}

bool DrawingManager::Press() {
    if (erasing) {
        // Starting the swipe at the press keeps the eraser from cutting along the way from where
        // the pointer was before.
        lastMousePos = PointerInWorld();
        return false;
    }
    if (previewLinePhase == PreviewLinePhases::Start) {
        StartPrefab(true);
        drawing = true;
        previewLinePhase = PreviewLinePhases::Drawing;
        return true;
    }
    FreezeMoving::SetFreeze(true);
    // With no lead the refusal outlasts this press: canDraw stays false until SetCanDraw or
    // EndStroke sets it.
    if (Game::LeadLeft() <= 0) canDraw = false;
    const auto deathScene = Game::CurrentDeathScene;
    if (VaskUtils::IsPointerOverUI() || !canDraw || (deathScene && deathScene->Owner().IsActive()))
        return false;
    // The pen is put straight under the pointer, or the stroke could begin wherever the joint had
    // brought it so far.
    mousePointer->SetPosition(PointerInWorld());
    EnablePencil(true, false);
    StartPrefab(true);
    drawing = true;
    return true;
}

void DrawingManager::Hold() {
    if (erasing) {
        if (Game::LevelStarted()) Erase();
    } else if (drawing && canDraw &&
               (Game::LeadLeft() > 0 || previewLinePhase == PreviewLinePhases::Drawing)) {
        DrawVisibleLine();
    } else {
        SetPenHeldBack(false);  // out of lead, the line stops for that reason alone
    }
}

void DrawingManager::Release() {
    if (InPreviewMode() || !Input::PointerWentUp()) {
        // Preview ink joins lineInstances without UpdateLine or Finish, so it gets no active
        // collider and starts no level.
        if (line) lineInstances.push_back(std::exchange(line, nullptr));
        newVerticies.clear();
    } else {
        FinishDrawing(true, false, true);
    }
    previewLinePhase = PreviewLinePhases::Inactive;
}

// The pencil's own line prefab wins over the default one. The result replaces `line` without
// recycling what was there, so an earlier line must be kept or recycled first.
Handle<DrawnLine> DrawingManager::StartPrefab(bool initVerts) {
    const bool preview = InPreviewMode();
    const Handle<LevelSegment> level = preview ? nullptr : Game::CurrentLevelSegment;
    if (!preview && !level)
        Fail("Attempting to create a line prefab for the game level but there is no game level segment");
    const Pencil* pencil = ActivePencil();
    const Template<DrawnLine> prefab = pencil && pencil->linePrefab ? pencil->linePrefab : defaultLinePrefab;
    if (!prefab)
        Fail("Unable to identify a DrawnLine prefab to be displayed. Preview mode = {}",
             preview ? "True" : "False");
    if (!preview && !mousePointer)
        Fail("No object exists to be able to retrieve the mouse position for displaying elements");

    line = Pooling::Spawn(prefab, level ? &level->Owner() : nullptr);
    line->Owner().SetName(fmt::format("{}_{}", prefab.Name(), cloneNumber));
    if (initVerts) {
        trimmedVerts = 0;
        newVerticies.clear();
        initialVerts.clear();
        line->Show({});
    }
    return line->Init();
}

bool DrawingManager::PenIsObstructed() {
    mouseCollider->GetContacts(mouseContacts);
    return std::any_of(mouseContacts.begin(), mouseContacts.end(), [](const Handle<Collider>& touched) {
        return !touched->Owner().HasTag("Anchor") && !touched->Owner().HasTag("DrawableCollider");
    });
}

void DrawingManager::DrawVisibleLine() {
    if (!line) return;
    const Vec2 pen =
        (previewLinePhase == PreviewLinePhases::Drawing ? previewPencil->Owner() : *mousePointer).Position();
    // Until the tip is clear no first point is set, and the refused frames are counted in
    // trimmedVerts, which shortens the averaging in AddSample.
    if (newVerticies.empty()) {
        const bool obstructed = !InPreviewMode() && PenIsObstructed();
        SetPenHeldBack(obstructed);
        if (obstructed) {
            ++trimmedVerts;
            return;
        }
        newVerticies.push_back(pen);
        line->Show(newVerticies);
        // From the first point on the pen is solid, so obstacles stop it. As a trigger it could
        // still be moved out of the one it started in.
        mouseCollider->isTrigger = false;
        return;
    }
    if (line->lineRenderers.empty() || !line->lineRenderers.front()) return;

    // With forceEqualVertDistance a pen 0.17 away gets three points, 0.05 apart, and the last 0.02
    // waits for a later frame. Without it the sample is the pen itself, so one new point closes
    // the gap.
    while (glm::distance(pen, newVerticies.back()) > VerticesDistance &&
           newVerticies.size() < DrawnLine::MaxVerts)
        AddSample(forceEqualVertDistance ? MoveTowards(newVerticies.back(), pen, VerticesDistance) : pen);
    // Distance alone could be the joint lagging behind a fast pointer, and touching alone could be
    // sliding along a wall, so both are needed.
    if (!InPreviewMode())
        SetPenHeldBack(glm::distance(pen, PointerInWorld()) > HeldBackDistance && PenIsObstructed());
    line->Show(newVerticies);
    // The collider call with false feeds the particles alone; the stroke has no active collider
    // until KeepLine.
    if (newVerticies.size() >= MinVertsPerLine) {
        line->UpdateCollider(newVerticies, false);
        line->UpdateDecals(newVerticies, false);
    }
}

void DrawingManager::SetPenHeldBack(bool held) {
    if (held == penHeldBack) return;
    penHeldBack = held;
    if (!held) return;
    // The mark's squash restarts even when the cue is left out. With a gap of 0.5, a cue at 10.0 s
    // silences a hold that begins at 10.3 and lets one at 10.6 sound.
    heldBackSince = Time::RealNow();
    if (heldBackSince - lastHeldBackCue < heldBackCueGap) return;
    lastHeldBackCue = heldBackSince;
    Audio::Play("Line_Draw_HeldBack");
}

void DrawingManager::UpdateHeldBackMark() {
    if (!heldBackMark) return;
    heldBackMark->SetActive(penHeldBack);
    if (!penHeldBack) return;
    heldBackMark->SetPosition(Vec3(Vec2(mousePointer->Position()), heldBackMark->Position().z));
    // The mark starts 1.35 wide and 0.825 high; after 0.25 s the squash is down to about 0.017.
    // Real time keeps it settling while game time stands still.
    const float squash =
        HeldBackSquash * std::exp(-HeldBackSettling * float(Time::RealNow() - heldBackSince));
    heldBackMark->SetLocalScale(Vec3(1 + squash, 1 - squash / 2, 1));
}

void DrawingManager::AddSample(Vec2 sample) {
    // These samples move the stroke's start instead of adding points, and cost no lead. With 3 to
    // average and one refused frame, two are used. The size is signed because five refused frames
    // make the limit -2, which an unsigned comparison would take for a huge number.
    if (std::ssize(initialVerts) < initialVertsToAverage - trimmedVerts) {
        initialVerts.push_back(sample);
        newVerticies.front() =
            std::accumulate(initialVerts.begin(), initialVerts.end(), Vec2()) / float(initialVerts.size());
        return;
    }
    if (!InPreviewMode()) {
        // Lead is charged per point, 0.05 each, whatever the real distance between two points.
        Game::SetLeadLeft(Game::LeadLeft() - VerticesDistance);
        line->SetLeadUsed(line->LeadUsed() + VerticesDistance);
    }
    newVerticies.push_back(sample);
}

void DrawingManager::FinishDrawing(bool checkForGameStart, bool hidePencilImmediately, bool updateLine) {
    DropSnap();
    if (!drawing) {
        if (!erasing) return;
        if (eraserInstance) eraserInstance->FadeOut({}, hidePencilImmediately);
        if (currentEraserTrail) RemoveEraserTrail();
        return;
    }
    const Handle<LevelSegment> level = Game::CurrentLevelSegment;
    if (!line || !canDraw || newVerticies.size() < MinVertsPerLine || lineWidth <= 0) {
        RecycleAndForget(line);
    } else if (level && level->HintEnabled() && level->CheckHint(newVerticies)) {
        // EndStroke empties newVerticies as soon as this returns, so a snap that runs on can't
        // read its points there.
        LerpToHint();
    } else {
        KeepLine(checkForGameStart, updateLine);
    }
    EndStroke(hidePencilImmediately);
}

void DrawingManager::KeepLine(bool checkForGameStart, bool updateLine) {
    line->SetLockedPosition(lockedPosition);
    // UpdateLine gives the line its collider and dynamic body before Finish turns that collider
    // into a trigger. Without checkForGameStart the line isn't tested for overlaps that way.
    if (updateLine) line->UpdateLine(newVerticies, true);
    if (checkForGameStart) line->Finish(false);
    line->UpdateDecals(newVerticies, false);
    lineInstances.push_back(std::exchange(line, nullptr));
}

void DrawingManager::EndStroke(bool hidePencilImmediately) {
    // Back to a trigger, so the pen can be moved across obstacles before the next stroke.
    mouseCollider->isTrigger = true;
    SetPenHeldBack(false);
    UpdateHeldBackMark();
    EnablePencil(false, hidePencilImmediately);
    newVerticies.clear();
    FreezeMoving::SetFreeze(false);
    // Lifts a refusal for lack of lead as well; the next press checks the lead again.
    canDraw = true;
    drawing = false;
}

void DrawingManager::DestroyLines() {
    // The list is taken out before the loop, so a change to lineInstances while a line is recycled
    // can't disturb it. Lines no longer in use are skipped, so they aren't recycled twice.
    for (const Handle<DrawnLine>& finished : std::exchange(lineInstances, {})) {
        if (!finished) continue;
        finished->SetUi(false);
        if (finished->InUse()) finished->Recycle();
    }
    DropSnap();
    RecycleAndForget(line);
    if (drawing) EndStroke(true);
    for (const Handle<DrawnBall>& ball : std::exchange(ballInstances, {}))
        if (ball) ball->Recycle();
}

void DrawingManager::SetAllLinesPhysicsEnabled(bool enable) {
    for (const Handle<DrawnLine>& finished : lineInstances) finished->SetPhysicsEnabled(enable);
}

void DrawingManager::SpawnPencil(Template<Pencil> pencil) {
    RecycleAndForget(pencilInstance);
    pencilInstance = Pooling::Spawn(pencil, mousePointer);
    pencilInstance->SetUi(false);
    pencilInstance->Disable();
}

void DrawingManager::EnablePencil(bool enable, bool hidePencilImmediately) {
    if (!pencilInstance)
        return Log::Error("Unable to Update Pencil Enabled state, there is no PencilInstance assigned");
    if (!enable) return pencilInstance->FadeOut({}, hidePencilImmediately);
    Object& pen = pencilInstance->Owner();
    pen.SetPosition(Vec3(Vec2(pen.Position()), -1));
    // The pencil hangs below the pointer, which is scaled to lineWidth. At 0.05 this sets a local
    // scale of 20, for a world size of 1; a width of zero would divide by zero.
    if (lineWidth > 0) pen.SetLocalScale(1.f / pen.Parent()->WorldScale());
    pencilInstance->Enable(false);
}
