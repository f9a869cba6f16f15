/*
 * Carries a line of ink from the pool through its life. Init clears the last use; while the stroke
 * grows, Show, UpdateCollider and UpdateDecals follow its points, and UpdateLine then gives it a
 * collider, a mass and a dynamic body. Finish leaves the collider a trigger for a few frames, in
 * which an overlap with a body can send the line to Invalidate; otherwise Settle makes it solid
 * and can start the level. The decals work from verts, a copy of the points in the line's own
 * space.
 */
#include "LevelPlay/Drawing/DrawnLine.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/RecycleAndForget.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/InkLayers.h"
#include "LevelPlay/Drawing/LineEffect.h"
#include "LevelPlay/Drawing/StrokeGeometry.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Pencils/Pencil.h"

using Tandrel::Game;

REGISTER_COMPONENT(DrawnLine);

namespace {

constexpr int FramesAsTrigger = 3;

// A frame counts as recent for itself and the next two: for 100, frames 100 to 102 pass and 103
// does not. The -3 that Init stores is therefore not recent even at frame 0.
bool IsRecent(int frame) { return Time::Frame() - frame < FramesAsTrigger; }

}  // namespace

void DrawnLine::Describe(Schema<DrawnLine>& schema) {
    schema.Field("lineRenderers", &DrawnLine::lineRenderers)
        .Field("particleSystems", &DrawnLine::particleSystems)
        .Field("invalidLineRemovalTime", &DrawnLine::invalidLineRemovalTime)
        .Field("startDecalPrefab", &DrawnLine::startDecalPrefab)
        .Field("endDecalPrefab", &DrawnLine::endDecalPrefab)
        .Field("decalPrefab", &DrawnLine::decalPrefab)
        .Field("decalInterval", &DrawnLine::decalInterval)
        .Field("pingPongDecalPrefab", &DrawnLine::pingPongDecalPrefab)
        .Field("pingPongDecalSpeed", &DrawnLine::pingPongDecalSpeed);
}

void DrawnLine::OnLoaded() {
    polygonCollider = Get<PolygonCollider>();
    rigidbody = Get<Body>();
    if (lineRenderers.empty()) lineRenderers = Owner().GetAllBelow<LineRenderer>();
    if (particleSystems.empty()) particleSystems = Owner().GetAllBelow<ParticleEmitter>();
    if (!polygonCollider || !rigidbody || lineRenderers.empty())
        Fail("A drawn line needs a PolygonCollider, a Body and a LineRenderer");
    templateMass = rigidbody->mass;

    const float referenceLength = lineRenderers.front()->Length();
    if (!particleSystems.empty() && referenceLength <= 0)
        Fail(
            "A line with particles needs points on its first renderer: the length for which their rate "
            "holds");
    // A template rate of 10 on a length of 2 is stored as 5 per unit; UpdateMesh then gives a
    // stroke of length 3 a rate of 15.
    for (const auto& emitter : particleSystems) ratesPerUnit.push_back(emitter->rate / referenceLength);
    verts.reserve(MaxVerts);
}

DrawnLine& DrawnLine::Init() {
    const DrawingManager& manager = *DrawingManager::Inst;
    leadUsed = 0;
    anchored = false;
    finishFrame = lastUpdateFrame = -FramesAsTrigger;
    prevVelocity = {};
    prevAngularVelocity = 0;
    verts.clear();
    lineWidth = manager.lineWidth;
    dynamicMass = manager.dynamicMass;
    massScale = manager.massScale;

    polygonCollider->material = manager.material;
    polygonCollider->isTrigger = false;
    polygonCollider->SetEnabled(false);
    // Kinematic and with its collider off, the line neither falls nor collides while it is being
    // drawn.
    rigidbody->SetType(BodyType::Kinematic);
    rigidbody->gravityScale = manager.gravityScale;
    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity(0);
    rigidbody->centerOfMass = Vec2();
    // Without rotation, and with no offset in x and y, the pen's world positions can serve as the
    // line's own points.
    Owner().SetPosition(Vec3(0, 0, 10));
    Owner().SetRotation({});

    for (const auto& emitter : particleSystems) {
        emitter->Stop();
        emitter->Clear();
    }
    if (const Pencil* pencil = DrawingManager::ActivePencil(); pencil && !pencil->linePrefab) {
        for (const auto& renderer : lineRenderers) {
            renderer->SetWidth(lineWidth);
            renderer->gradient = pencil->gradient;
        }
    }
    SetUi(DrawingManager::InPreviewMode());
    return *this;
}

void DrawnLine::Show(Points points) {
    const int count = static_cast<int>(points.size());
    for (const auto& renderer : lineRenderers) {
        renderer->SetPositionCount(count);
        for (int i = 0; i < count; ++i) renderer->SetPosition(i, Vec3(points[i], 0));
    }
}

void DrawnLine::UpdateCollider(Points points, bool enable, const DrawnLine* cutFrom) {
    if (!enable && particleSystems.empty()) return;
    std::vector<Vec2> outline = StrokeGeometry::Outline(points, lineWidth);
    UpdateMesh(outline, StrokeGeometry::Length(points));
    if (!enable) return;
    polygonCollider->SetBand(std::move(outline), cutFrom ? cutFrom->polygonCollider.Get() : nullptr);
    polygonCollider->SetEnabled(true);
}

void DrawnLine::UpdateMesh(Points colliderVerts, float len) {
    if (!Owner().IsActive() || particleSystems.empty()) return;
    const auto count = static_cast<int>(colliderVerts.size() / 2);
    Mesh mesh;
    for (Vec2 corner : colliderVerts.first(2 * count)) mesh.vertices.push_back({corner});
    for (int j = 0; j + 1 < count; ++j) {
        // The outline runs along one side and back along the other, so corner j faces corner 2 *
        // count - 1 - j. With count 3 and j 0, facing is 4, and the quad 0, 1, 4, 5 becomes the
        // triangles 5-1-0 and 1-5-4.
        const int facing = 2 * count - 2 - j;
        mesh.triangles.insert(mesh.triangles.end(), {facing + 1, j + 1, j, j + 1, facing + 1, facing});
    }
    for (std::size_t i = 0; i < particleSystems.size(); ++i) {
        particleSystems[i]->rate = ratesPerUnit[i] * len;
        particleSystems[i]->SetShapeMesh(mesh);
        if (!particleSystems[i]->IsPlaying()) particleSystems[i]->Play();
    }
}

void DrawnLine::UpdateLine(Points points, bool enablePhysics, const DrawnLine* cutFrom) {
    if (DrawingManager::InPreviewMode()) return;
    lastUpdateFrame = Time::Frame();
    UpdateCollider(points, true, cutFrom);
    Owner().SetLayer("Drawing");
    if (points.size() > 2 && lineWidth != 0)
        rigidbody->centerOfMass =
            StrokeGeometry::CenterOfMass(points, DrawingManager::Inst->massCenterPrecision);
    Show(points);
    // With dynamicMass, a template mass of 1, 21 points and a scale of 0.5 give (1 + 21 - 1) * 0.5
    // = 10.5; otherwise the mass is 0.5 at any length.
    rigidbody->mass = dynamicMass ? (templateMass + float(points.size()) - 1) * massScale : massScale;
    if (enablePhysics) {
        anchored = false;
        rigidbody->SetType(BodyType::Dynamic);
        rigidbody->SetSimulated(true);
    }
    // AnchorLine and Invalidate put the line back to this pose after physics has moved it.
    initPos = Owner().Position();
    initRot = Owner().Rotation();
}

Vec3 DrawnLine::DecalPosition(Vec2 point) const { return Owner().ToWorld(Vec3(point, -1)); }

void DrawnLine::UpdateDecals(Points points, bool respawnDecals) {
    if (respawnDecals && decalPrefab) RemoveDecals();
    // The points must not be a view of verts itself, since assign may not read from the vector it
    // overwrites.
    verts.assign(points.begin(), points.end());
    if (verts.size() < 2) return;
    PlaceEndDecal(startDecalInst, startDecalPrefab, verts.front(), verts[1]);
    PlaceEndDecal(endDecalInst, endDecalPrefab, verts.back(), verts[verts.size() - 2]);
    if (!decalPrefab || decalInterval <= 0) return;
    // Decals are added as the line grows, and those already there stay put. At an interval of 5,
    // 23 points have four, on points 0, 5, 10 and 15.
    const std::size_t count = std::min<std::size_t>(verts.size(), MaxVerts) / decalInterval;
    while (decalInsts.size() < count) {
        const Vec2 point = verts[decalInsts.size() * decalInterval];
        decalInsts.push_back(Pooling::Spawn(decalPrefab, Owner(), DecalPosition(point)));
        decalInsts.back()->Init();
    }
}

void DrawnLine::MoveDecals(Points points) {
    UpdateDecals(points, false);
    for (std::size_t i = 0; i < decalInsts.size() && i * decalInterval < verts.size(); ++i)
        decalInsts[i]->Owner().SetPosition(DecalPosition(verts[i * decalInterval]));
}

void DrawnLine::KeepDecals(Points points, std::size_t first) {
    if (!decalPrefab || decalInterval <= 0) return UpdateDecals(points, true);
    // `first` is where the remaining piece began in the old points. At an interval of 5 and a
    // first of 12, the two front decals go, and the one from point 10 moves to old point 12, now
    // point 0.
    const auto gone = std::ptrdiff_t(std::min(decalInsts.size(), first / decalInterval));
    std::for_each(decalInsts.begin(), decalInsts.begin() + gone, RecycleAndForget<LineDecal>);
    decalInsts.erase(decalInsts.begin(), decalInsts.begin() + gone);
    const std::size_t count = std::min<std::size_t>(points.size(), MaxVerts) / decalInterval;
    for (; decalInsts.size() > count; decalInsts.pop_back()) RecycleAndForget(decalInsts.back());
    MoveDecals(points);
}

void DrawnLine::PlaceEndDecal(Handle<LineEffect>& decal, const Template<LineEffect>& prefab, Vec2 point,
                              Vec2 neighbour) {
    if (!prefab) return;
    if (!decal) decal = Pooling::Spawn(prefab, Owner());
    decal->Owner().SetPosition(DecalPosition(point));
    // The direction leads from the neighbour out past the end, and the -90 turns the decal's up
    // axis along it, at either end of the line.
    decal->Owner().SetLocalAngle(AngleOf(point - neighbour) - 90);
    decal->Init();
}

void DrawnLine::RemoveDecals() {
    RecycleAndForget(startDecalInst);
    RecycleAndForget(endDecalInst);
    for (auto& decal : decalInsts) RecycleAndForget(decal);
    decalInsts.clear();
    RecycleAndForget(pingPongDecalInst);
}

// Counts the nominal spacing, so 21 points make 1.0 even where the real gaps differ. OnFrame
// converts back with the same spacing.
float DrawnLine::Length() const { return float(std::ssize(verts) - 1) * DrawingManager::VerticesDistance; }

void DrawnLine::OnFrame() {
    const float stride = pingPongDecalSpeed * Time::Delta();
    // A line no longer than one stride is left out, as a bounce off the start could then land
    // beyond the end.
    if (!pingPongDecalPrefab || verts.size() < 2 || Length() <= stride) return;
    if (!pingPongDecalInst) {
        pingPongDecalInst = Pooling::Spawn(pingPongDecalPrefab, Owner());
        pingPongDecalPos = Random::Range(0, Length());
        pingPongDecalMovingForward = Random::Between(0, 2) == 0;
        pingPongDecalInst->Init();
    }
    pingPongDecalPos += pingPongDecalMovingForward ? stride : -stride;
    if (pingPongDecalPos > Length()) {
        pingPongDecalPos = Length();
        pingPongDecalMovingForward = false;
    } else if (pingPongDecalPos < 0) {
        pingPongDecalPos = -pingPongDecalPos;
        pingPongDecalMovingForward = true;
    }
    const float steps = pingPongDecalPos / DrawingManager::VerticesDistance;
    // At the far end of 21 points steps is 20; the index stops at 19 so that index + 1 exists, and
    // the lerp reaches the last point.
    const std::size_t index = std::min(static_cast<std::size_t>(steps), verts.size() - 2);
    pingPongDecalInst->Owner().SetPosition(
        DecalPosition(Lerp(verts[index], verts[index + 1], steps - float(index))));
    pingPongDecalInst->Owner().SetRotation({});
}

void DrawnLine::Finish(bool isHintLine) {
    finishFrame = Time::Frame();
    polygonCollider->isTrigger = true;
    if (IsActiveAndEnabled())
        startLevelIe =
            StartRoutine(VaskUtils::DelayFrames(FramesAsTrigger, [this, isHintLine] { Settle(isHintLine); }));
}

void DrawnLine::Settle(bool isHintLine) {
    polygonCollider->isTrigger = false;
    if (const Handle<LevelSegment> level = Game::CurrentLevelSegment) {
        level->SetHintsEnabled(false);
        // A stroke snapped to the hint is settled at the hint's length: 2.4 used against a hint of
        // 2.0 passes on 0.4.
        if (isHintLine) Game::ResetLead(leadUsed - level->HintLength(), false);
        // A line that is finished just after a death or a win must not start the attempt a second time.
        if (!level->PlayBegun()) Game::Inst->StartLevel();
    }
    if (Game::Paused()) Game::Inst->SetPausedForHint(false);
}

void DrawnLine::OnTriggerBegin(Collider& other) {
    CheckForAnchor(other);
    // A line is refused for touching a body just after it was finished, and only while the level's
    // physics is enabled. Walls and colliders without a body don't count.
    if (!IsRecent(finishFrame) || !other.Get<Body>() || other.Owner().Layer() == Layer("Wall")) return;
    const Handle<LevelSegment> level = Game::CurrentLevelSegment;
    if (level && level->PhysicsEnabled()) Invalidate();
}

void DrawnLine::Invalidate() {
    std::erase(DrawingManager::Inst->LineInstances(), this);
    // Stopping the pending Settle keeps a refused line from starting the level. The check after it
    // makes further contacts during the fade return before they reset the lead again.
    startLevelIe.Stop();
    if (destroyIe) return;
    Game::ResetLead(leadUsed, false);
    rigidbody->SetSimulated(false);
    polygonCollider->SetEnabled(false);
    ReturnToDrawnPose();
    // Only the ink can fade in red. Without points, no running decal comes back.
    RemoveDecals();
    verts.clear();
    for (const auto& emitter : particleSystems) emitter->Stop();

    // SetColor replaces the gradients, so they are saved to be put back before the line returns to
    // the pool for its next use.
    std::vector<Gradient> colors;
    for (const auto& renderer : lineRenderers) colors.push_back(renderer->gradient);
    // The fade runs on the game controller, and the level may be destroyed under it.
    const Handle<DrawnLine> self = this;
    const auto fade = [self](float t) {
        if (!self) return;
        for (const auto& renderer : self->lineRenderers) renderer->SetColor({1 - t, 0, 0, 1 - t});
    };
    const auto finish = [self, colors] {
        if (!self) return;
        for (std::size_t i = 0; i < colors.size(); ++i) self->lineRenderers[i]->gradient = colors[i];
        self->Recycle();
    };
    destroyIe = Game::Inst->StartRoutine(VaskUtils::TimerLoop(invalidLineRemovalTime, fade, finish));
}

void DrawnLine::CheckForAnchor(const Collider& other) {
    // Limited to the first frames after UpdateLine, so a moving line that swings into an anchor
    // later isn't pinned.
    if (IsRecent(lastUpdateFrame) && rigidbody->Type() == BodyType::Dynamic && other.Owner().HasTag("Anchor"))
        AnchorLine();
}

void DrawnLine::AnchorLine() {
    rigidbody->SetType(BodyType::Static);
    ReturnToDrawnPose();
    anchored = true;
}

void DrawnLine::ReturnToDrawnPose() {
    Owner().SetPosition(initPos);
    Owner().SetRotation(initRot);
}

void DrawnLine::SetPhysicsEnabled(bool enable) {
    // An anchored line is static already and stays out of the switching, which could set it
    // moving.
    if (!anchored)
        LevelSegment::SetRigidbodyPhysicsEnabled(*rigidbody, enable, prevVelocity, prevAngularVelocity);
}

void DrawnLine::SetUi(bool ui) { SetInkLayers(Owner(), ui); }

void DrawnLine::OnRecycle() {
    // Decals come from their own pools and have to go back before the line does.
    RemoveDecals();
    PooledObject::OnRecycle();
}
