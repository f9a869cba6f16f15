// The part of DrawingManager that rubs lines out.
#include <algorithm>

#include "Engine/Audio/Audio.h"
#include "Engine/Render/TrailRenderer.h"
#include "Foundation/Utilities/Pooling.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Drawing/StrokeGeometry.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Screens/InLevel/PNL_HUD.h"

void DrawingManager::EnableEraser(bool enable) {
    if (!eraserInstance) return;
    enable ? eraserInstance->Enable(false) : eraserInstance->FadeOut({}, false);
}

void DrawingManager::SpawnEraserTrail() {
    const auto trail =
        Pooling::Spawn(Template<TimedDestroy>(eraserTrailPrefab), Owner(), Vec3(PointerInWorld(), 0), Quat());
    currentEraserTrail = trail->Get<TrailRenderer>();
    currentEraserTrail->SetWidths(2 * eraseRadius, 0);
    Audio::Play("Line_Erase_Start");
    Audio::Play("Line_Erase_Lp");
    EnableEraser(true);
}

void DrawingManager::RemoveEraserTrail() {
    const Handle<TrailRenderer> trail = std::exchange(currentEraserTrail, nullptr);
    trail->Get<TimedDestroy>()->Destroy(trail->time);
    Audio::Stop("Line_Erase_Lp");
    Audio::Play("Line_Erase_End");
    EnableEraser(false);
}

void DrawingManager::Erase() {
    const Vec2 pointer = PointerInWorld();
    if (currentEraserTrail) currentEraserTrail->Owner().SetPosition(Vec3(pointer, 0));
    if (eraserInstance) eraserInstance->Owner().SetPosition(Vec3(pointer, 0));

    // Pieces join the list at its end, and have nothing left within reach.
    bool removed = false;
    for (std::size_t i = 0, count = lineInstances.size(); i < count; ++i)
        removed |= EraseFrom(lineInstances[i], pointer);
    if (!removed) return;
    std::erase(lineInstances, nullptr);
    erasingFromHint = true;
    PNL_HUD::SetEraserFtueActive(false);
}

bool DrawingManager::EraseFrom(Handle<DrawnLine> rubbed, Vec2 to) {
    const Object& object = rubbed->Owner();
    rubbedVerts = rubbed->Verts();
    StrokeGeometry::RubOut(rubbedVerts, object.ToLocal(Vec3(lastMousePos, 0)), object.ToLocal(Vec3(to, 0)),
                           eraseRadius, survivingRuns);
    if (!survivingRuns.empty() && survivingRuns.front().size() == rubbedVerts.size()) return false;

    // The longest run stays in the line, with its body, its contacts and most of its shapes; only the others
    // are made anew.
    const auto kept = std::ranges::max_element(survivingRuns, {}, &std::span<const Vec2>::size);
    for (auto run = survivingRuns.begin(); run != survivingRuns.end(); ++run)
        if (run != kept && run->size() >= MinVertsPerLine)
            SpawnPiece({*run, object.Position(), object.Rotation()}, *rubbed);
    if (kept == survivingRuns.end() || kept->size() < MinVertsPerLine) {
        *std::find(lineInstances.begin(), lineInstances.end(), rubbed) = nullptr;
        rubbed->Recycle();
    } else {
        rubbed->UpdateLine(*kept, true);
        rubbed->KeepDecals(*kept, std::size_t(kept->data() - rubbedVerts.data()));
    }
    return true;
}

void DrawingManager::SpawnPiece(const LineSpec& piece, const DrawnLine& cutFrom) {
    StartPrefab(false);
    line->Owner().SetPosition(piece.pos);
    line->Owner().SetRotation(piece.rot);
    line->UpdateLine(piece.verts, true, &cutFrom);
    line->UpdateDecals(piece.verts, true);
    lineInstances.push_back(std::exchange(line, nullptr));
}
