#pragma once

#include <array>
#include <optional>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Template.h"
#include "Engine/Scene/Component.h"

class Image;
class Pencil;
class Sprite;

/// Shows a pencil off: a large copy of it draws stroke after stroke across an oval around this object.
///
/// It borrows the drawing manager, so only one draws at a time. The latest to `Play` does, and one that it
/// has interrupted goes on afterwards.
class PenScribble : public Component {
public:
    static void Describe(Schema<PenScribble>& schema);

    /// Starts afresh with that pencil, and keeps going whenever it is enabled.
    void Play(Template<Pencil> pencil);
    /// Starts the same pencil's strokes over, for a player who taps the sheet.
    void Replay();
    /// Removes the pencil and its lines, and gives the drawing manager back disabled.
    void Stop();

    /// The large copy, while this scribble is the one that draws.
    Handle<Pencil> PencilInstance() const { return pencilInstance; }
    /// In this object's units. 0 degrees is the top of the oval, 90 its left end.
    Vec3 GetPointOnOval(float rotation) const;

private:
    static inline Handle<PenScribble> drawingNow;

    void OnLoaded() override;
    void OnFrame() override;
    void OnDisable() override { Release(); }

    void TakeOver();
    void Release();
    Routine DrawingCr();
    /// Near a diagonal, and well away from both ends of the last stroke.
    float PickStartAngle(float last) const;
    Routine DrawStroke(std::array<Vec3, 4> curvePoints);

    Handle<Image> bgImage;
    AssetRef<Sprite> lightBgSprite, darkBgSprite;
    Vec3 drawingOffset;
    Vec2 drawingSize{480, 230};  // the oval's half-axes
    // Degrees.
    float drawingRotationRandomisation = 5;
    float drawingMinSkewRandomisation = 15, drawingMaxSkewRandomisation = 45;
    float drawingTime = 3;            // seconds of a stroke
    std::optional<float> travelTime;  // of the way to the next one; by default as long
    int numLines = 1;                 // kept at most

    Template<Pencil> shownPencil;
    Handle<Pencil> pencilInstance;
};
