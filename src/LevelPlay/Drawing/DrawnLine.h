#pragma once

#include <span>
#include <vector>

#include "Engine/Assets/Template.h"
#include "Engine/Physics/Collider.h"
#include "Foundation/Utilities/PooledObject.h"

class LineDecal;
class LineEffect;
class LineRenderer;
class ParticleEmitter;

/// One stroke: its ink, its decorations and, once finished, its body. Points are in the line's own space,
/// which is the world's until the line first moves.
class DrawnLine : public PooledObject {
public:
    using Points = std::span<const Vec2>;

    static constexpr int MaxVerts = 512;

    static void Describe(Schema<DrawnLine>& schema);

    /// Readies a freshly spawned line: at the origin, without physics, in the active pencil's look.
    DrawnLine& Init();
    /// Gives the renderers the points.
    void Show(Points points);
    /// Outlines the points for the particles and, with `enable`, for the collider. A piece `cutFrom` another
    /// line keeps the shapes of that line's collider that it still has.
    void UpdateCollider(Points points, bool enable, const DrawnLine* cutFrom = nullptr);
    /// Makes the particles rise from that outline, as densely as they do on the template.
    void UpdateMesh(Points colliderVerts, float len);
    /// Makes ink, collider and mass match the points; `enablePhysics` lets the line fall. Not in a preview.
    void UpdateLine(Points points, bool enablePhysics, const DrawnLine* cutFrom = nullptr);
    /// Adds the decorations that the points call for. Those already placed stay, unless `respawnDecals`.
    void UpdateDecals(Points points, bool respawnDecals);
    /// Takes the decorations along when the points that they stand on have moved.
    void MoveDecals(Points points);
    /// After a cut that left the points from `first` on of those that it was decorated along: the decorations
    /// that still have points to stand on stay, and only the others are removed or added.
    void KeepDecals(Points points, std::size_t first);
    void RemoveDecals();

    /// Ends the drawing of this line. For three frames it is a trigger, which an anchor pins and a running
    /// body makes invalid; then it turns solid and starts or resumes the level. A hint line costs the hint's
    /// length.
    void Finish(bool isHintLine);
    /// Pins a line that has only just been made physical, if `other` is an anchor.
    void CheckForAnchor(const Collider& other);
    void AnchorLine();
    bool Anchored() const { return anchored; }
    /// Thaws or freezes it, unless it is anchored.
    void SetPhysicsEnabled(bool enable);
    /// Moves it to the layers of the UI, or of the world.
    void SetUi(bool ui);

    /// The points that it was last decorated along.
    const std::vector<Vec2>& Verts() const { return verts; }
    float Length() const;
    float LeadUsed() const { return leadUsed; }
    void SetLeadUsed(float lead) { leadUsed = lead; }
    bool LockedPosition() const { return lockedPosition; }
    void SetLockedPosition(bool locked) { lockedPosition = locked; }

    void OnRecycle() override;

    std::vector<Handle<LineRenderer>> lineRenderers;       // all of the template's, unless authored
    std::vector<Handle<ParticleEmitter>> particleSystems;  // likewise
    float invalidLineRemovalTime = 1;
    Template<LineEffect> startDecalPrefab, endDecalPrefab;
    Template<LineDecal> decalPrefab;
    int decalInterval = 0;  // points from one decal to the next
    Template<LineEffect> pingPongDecalPrefab;
    float pingPongDecalSpeed = 0;  // units a second

private:
    void OnLoaded() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerStay(Collider& other) override { CheckForAnchor(other); }

    void Settle(bool isHintLine);
    void Invalidate();
    void ReturnToDrawnPose();
    void PlaceEndDecal(Handle<LineEffect>& decal, const Template<LineEffect>& prefab, Vec2 point,
                       Vec2 neighbour);
    Vec3 DecalPosition(Vec2 point) const;

    Handle<PolygonCollider> polygonCollider;
    Handle<Body> rigidbody;
    float templateMass = 1;
    std::vector<float> ratesPerUnit;  // of each particle system on the template
    float lineWidth = 0, massScale = 1;
    bool dynamicMass = false;

    std::vector<Vec2> verts;
    float leadUsed = 0;
    bool lockedPosition = false, anchored = false;
    int finishFrame = 0, lastUpdateFrame = 0;
    Vec3 initPos;
    Quat initRot;
    Vec2 prevVelocity;
    float prevAngularVelocity = 0;
    RoutineHandle startLevelIe, destroyIe;

    Handle<LineEffect> startDecalInst, endDecalInst, pingPongDecalInst;
    std::vector<Handle<LineDecal>> decalInsts;
    float pingPongDecalPos = 0;
    bool pingPongDecalMovingForward = true;
};
