// The part of DrawingManager that morphs a stroke onto the hint line.
#include "Engine/Core/Time.h"
#include "Foundation/Utilities/RecycleAndForget.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Drawing/StrokeGeometry.h"
#include "LevelPlay/Level/LevelSegment.h"

// Needs `CheckHint` to have been run on this same stroke: each stroke point i moves to entry i of
// `ClosestHintVerts`, and `at` throws if there are fewer entries than points.
void DrawingManager::LerpToHint() {
    const Handle<LevelSegment> level = Tandrel::Game::CurrentLevelSegment;
    lerping = true;
    // The morph starts from this fixed copy: `t` = 0 gives the stroke as drawn and `t` = 1 its
    // nearest points on the hint.
    vertsCopy = newVerticies;
    StrokeGeometry::Resample(level->CurrentHintPoints(), VerticesDistance, interpolatedHintVerts);
    const auto morph = [this, level](float t) {
        lerpVerts.clear();
        for (std::size_t i = 0; i < vertsCopy.size(); ++i)
            lerpVerts.push_back(Lerp(vertsCopy[i], level->ClosestHintVerts().at(i), t));
        line->UpdateLine(lerpVerts, false);
        line->MoveDecals(lerpVerts);
    };
    lerpIe = StartRoutine(VaskUtils::TimerLoop(ballSpawnTime, morph, [this] { FinishSnap(); }));
}

// Swaps the morphed points for the resampled hint line, then hands the finished line to
// `lineInstances` and leaves `line` empty.
void DrawingManager::FinishSnap() {
    lerping = false;
    line->UpdateLine(interpolatedHintVerts, true);
    line->Finish(true);
    Time::SetScale(1);
    // The hint's points are spaced differently from the stroke's.
    line->UpdateDecals(interpolatedHintVerts, true);
    lineInstances.push_back(std::exchange(line, nullptr));
}

// Does nothing unless a morph is running. The routine is stopped before the line is recycled,
// because each of its steps writes to that line.
void DrawingManager::DropSnap() {
    if (!std::exchange(lerping, false)) return;
    lerpIe.Stop();
    RecycleAndForget(line);
}
