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

    cutCount = 0;
    for (const Handle<DrawnLine>& rubbed : lineInstances) RubOut(rubbed, pointer);
    if (cutCount == 0) return;
    const std::span<Cut> cut(cuts.data(), cutCount);

    // The parts after a gap become new lines, each with the shapes of the line that it was part of, so they
    // are made before that line changes. They join the list round by round: the second part of every cut
    // line in turn, then the third, and so on.
    std::size_t parts = 0;
    for (const Cut& each : cut) parts = std::max(parts, each.runs.size());
    for (std::size_t part = 1; part < parts; ++part)
        for (const Cut& each : cut)
            if (part < each.runs.size() && each.runs[part].size() >= MinVertsPerLine)
                SpawnPiece({each.runs[part], each.line->Owner().Position(), each.line->Owner().Rotation()},
                           *each.line);
    // The part before the first gap stays in the line that was cut, with its body, look and decals.
    for (const Cut& each : cut) {
        if (each.runs.empty() || each.runs.front().size() < MinVertsPerLine) {
            *std::ranges::find(lineInstances, each.line) = nullptr;
            each.line->Recycle();
        } else {
            const auto head = each.runs.front();
            each.line->UpdateLine(head, true);
            each.line->KeepDecals(head, std::size_t(head.data() - each.verts.data()));
        }
    }
    std::erase(lineInstances, nullptr);
    erasingFromHint = true;
    PNL_HUD::SetEraserFtueActive(false);
}

void DrawingManager::RubOut(const Handle<DrawnLine>& rubbed, Vec2 to) {
    if (cutCount == cuts.size()) {
        cuts.emplace_back();
        cuts.back().verts.reserve(DrawnLine::MaxVerts);
    }
    Cut& cut = cuts[cutCount];
    const Object& object = rubbed->Owner();
    cut.verts = rubbed->Verts();
    StrokeGeometry::RubOut(cut.verts, object.ToLocal(Vec3(lastMousePos, 0)), object.ToLocal(Vec3(to, 0)),
                           eraseRadius, cut.runs);
    if (!cut.runs.empty() && cut.runs.front().size() == cut.verts.size()) return;
    cut.line = rubbed;
    ++cutCount;
}

void DrawingManager::SpawnPiece(const LineSpec& piece, const DrawnLine& cutFrom) {
    StartPrefab(false);
    line->Owner().SetPosition(piece.pos);
    line->Owner().SetRotation(piece.rot);
    line->UpdateLine(piece.verts, true, &cutFrom);
    line->UpdateDecals(piece.verts, true);
    lineInstances.push_back(std::exchange(line, nullptr));
}
