#pragma once

#include <span>
#include <vector>

#include "Engine/Assets/Template.h"
#include "Engine/Physics/Collider.h"

class DrawnBall;
class DrawnLine;
class Pencil;
class TargetJoint;
class TrailRenderer;

/// Turns the pointer into drawn lines, or rubs them out, while it is enabled. Strokes follow the pen pointer,
/// a small body that is pulled to the pointer and stopped by whatever may not be drawn through.
///
/// With a preview pencil set it instead draws behind that pencil, without lead or physics: the owner sets the
/// phase to `Start`, moves the pencil, and sets `End`.
class DrawingManager : public Component {
public:
    enum class PreviewLinePhases { Inactive, Start, Drawing, End };

    static constexpr float VerticesDistance =
        0.05f;  // between a stroke's points, and the lead that each costs
    static constexpr int InitLinePoolSize = 3;
    static constexpr int LinePoolSize = 32;
    static constexpr int MinVertsPerLine = 3;

    static inline Handle<DrawingManager> Inst;

    static void Describe(Schema<DrawingManager>& schema);

    /// False from a press with no lead left until it is set again.
    static bool CanDraw() { return Inst && Inst->canDraw; }
    static void SetCanDraw(bool can);
    /// Whether a stroke is in progress.
    static bool Drawing() { return Inst && Inst->drawing; }
    static PreviewLinePhases PreviewLinePhase() {
        return Inst ? Inst->previewLinePhase : PreviewLinePhases::Inactive;
    }
    static void SetPreviewLinePhase(PreviewLinePhases phase);
    static bool InPreviewMode() { return Inst && Inst->previewPencil; }
    /// The preview pencil, or else the template of the selected one; null when there is neither.
    static const Pencil* ActivePencil();
    /// The pen pointer's collider.
    static Handle<Collider> MouseCollider() { return Inst ? Inst->mouseCollider : nullptr; }

    bool LockedPosition() const { return lockedPosition; }
    void SetLockedPosition(bool locked) { lockedPosition = locked; }
    bool Erasing() const { return erasing; }
    void SetErasing(bool on) { erasing = on; }
    /// Whether the eraser has removed something since the pointer went down.
    bool ErasingFromHint() const { return erasingFromHint; }
    /// Whether the ground, or anything else that may not be drawn through, holds the pen tip back from the
    /// pointer: the stroke's first point waits for the tip to come clear, and later points stop where it is.
    bool PenHeldBack() const { return penHeldBack; }
    /// Whether a stroke is morphing onto the hint line. The pointer is ignored meanwhile.
    bool Lerping() const { return lerping; }
    /// The cursor pen.
    Handle<Pencil> PencilInstance() const { return pencilInstance; }
    /// The finished lines, oldest first.
    std::vector<Handle<DrawnLine>>& LineInstances() { return lineInstances; }
    std::vector<Handle<DrawnBall>>& BallInstances() { return ballInstances; }
    void SetPreviewPencil(Handle<Pencil> preview) { previewPencil = preview; }

    /// Spawns the line of a new stroke, which starts with no points when `initVerts` is set.
    Handle<DrawnLine> StartPrefab(bool initVerts);
    /// Extends the stroke in progress up to the pen.
    void DrawVisibleLine();
    /// Ends the stroke in progress: it is discarded, snapped to the hint or kept. `updateLine` makes a kept
    /// line physical, and `checkForGameStart` lets it start the level. A snap that is still running is
    /// dropped.
    void FinishDrawing(bool checkForGameStart, bool hidePencilImmediately, bool updateLine);
    /// Morphs the stroke onto the hint line that it was last checked against, and finishes it as that line.
    void LerpToHint();
    /// Removes every line, with the stroke or snap in progress.
    void DestroyLines();
    void SetAllLinesPhysicsEnabled(bool enable);
    /// Whether the stroke should become a ball. None does.
    bool DetectCircle() const { return false; }

    /// Makes that pencil the cursor pen, hidden until a stroke starts.
    void SpawnPencil(Template<Pencil> pencil);
    void EnablePencil(bool enable, bool hidePencilImmediately);

    /// Rubs out the points of every line along the pointer's path since the last frame.
    void Erase();
    void EnableEraser(bool enable);
    void SpawnEraserTrail();
    void RemoveEraserTrail();

    Handle<Object> mousePointer;  // with a body, a collider and a target joint
    Template<DrawnLine> defaultLinePrefab;
    Template<TrailRenderer> eraserTrailPrefab;
    PhysicsMaterial material;
    float lineWidth = 0.05f;
    bool forceEqualVertDistance = false;  // otherwise a frame adds one point, however far the pen went
    int initialVertsToAverage = 3;        // samples whose mean becomes a stroke's first point
    int massCenterPrecision = 0;
    bool dynamicMass = false;  // a line weighs `massScale` per point, rather than in all
    float massScale = 1;
    float gravityScale = 1;
    float averageHintClosenessRequired = 0;
    float ballSpawnTime = 0;  // seconds that a snap takes
    Handle<Pencil> eraserInstance, ftueEraserInstance;
    float eraseRadius = 0;
    float ballMassEraseRate = 0;  // for balls, which no stroke becomes
    Handle<Object> heldBackMark;  // shown at the pen tip while it is held back
    float heldBackCueGap = 0.5f;  // the least real seconds between two of the held-back cue

    Handle<Pencil> previewPencil;

private:
    static constexpr int cloneNumber = 0;  // ends the name of every line

    /// A piece that the eraser has cut off: its points, in the space of the line that it was part of.
    struct LineSpec {
        std::span<const Vec2> verts;
        Vec3 pos;
        Quat rot;
    };

    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;

    static Vec2 PointerInWorld();
    /// Whether a stroke has started.
    bool Press();
    void Hold();
    void Release();
    bool PenIsObstructed();
    /// Shows, or stops showing, that the pen tip is held back; the cue plays as a hold begins.
    void SetPenHeldBack(bool held);
    void UpdateHeldBackMark();
    void AddSample(Vec2 sample);
    void KeepLine(bool checkForGameStart, bool updateLine);
    void EndStroke(bool hidePencilImmediately);
    void FinishSnap();
    void DropSnap();
    /// Notes the line as cut when the eraser's swipe to `to` takes any of its points.
    void RubOut(const Handle<DrawnLine>& rubbed, Vec2 to);
    void SpawnPiece(const LineSpec& piece, const DrawnLine& cutFrom);

    bool canDraw = true, drawing = false, lockedPosition = false;
    PreviewLinePhases previewLinePhase = PreviewLinePhases::Inactive;
    Handle<Collider> mouseCollider;
    Handle<TargetJoint> mousePointerTargetJoint;
    std::vector<Handle<Collider>> mouseContacts;
    Handle<Pencil> pencilInstance;
    std::vector<Handle<DrawnLine>> lineInstances;
    std::vector<Handle<DrawnBall>> ballInstances;

    Handle<DrawnLine> line;  // until the stroke is discarded or joins `lineInstances`
    std::vector<Vec2> newVerticies, initialVerts;
    int trimmedVerts = 0;  // samples refused at the start of the stroke
    bool penHeldBack = false;
    double heldBackSince = 0, lastHeldBackCue = -1e9;  // real time

    bool lerping = false;
    RoutineHandle lerpIe;
    std::vector<Vec2> vertsCopy, lerpVerts, interpolatedHintVerts;

    bool erasing = false, erasingFromHint = false;
    Vec2 lastMousePos;
    Handle<TrailRenderer> currentEraserTrail;
    /// A line that an erase step cut: a copy of its points, and the runs of them that are left, in order.
    struct Cut {
        Handle<DrawnLine> line;
        std::vector<Vec2> verts;
        std::vector<std::span<const Vec2>> runs;
    };
    std::vector<Cut> cuts;  // the first `cutCount` are this step's, the others are kept for their room
    std::size_t cutCount = 0;
};
