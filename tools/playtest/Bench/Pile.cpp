#include <cmath>

#include "Engine/Assets/Content.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "playtest/Bench/Scenario.h"
#include "playtest/LevelPlay.h"

using Tandrel::Game;

namespace Playtest {
namespace {

constexpr int lineCount = 4;
constexpr int framesToSettle = 240;

// No shipped level has this much lead. The character waits behind a wall.
constexpr const char* yard = R"(
use: Props/Level
LevelSegment: {playerSpawnPos: [-4.95, -2.3], leadFor3Stars: 40, staticLevel: true, noDeathCountdown: true}
children:
  - {use: Props/Ground, at: [0, -3], size: [11, 0.8]}
  - {use: Props/Wall, at: [-4.4, -1], size: [0.3, 3.2]}
  - {use: Props/Wall, at: [5.2, -1], size: [0.3, 3.2]})";

/// A little longer than the longest line, and out of step with the others so that they do not nest.
std::vector<Vec2> Wave(int index) {
    std::vector<Vec2> points;
    for (float x = -4; x < 4.9f; x += 0.02f)
        points.emplace_back(x, 1.75f + 0.4f * std::sin(x * (11.5f + float(index))));
    return points;
}

size_t PointsOnThePage() {
    size_t count = 0;
    for (const auto& line : DrawingManager::Inst->LineInstances()) count += line->Verts().size();
    return count;
}

/// Times the last line's fall onto the others and what follows, and then a zigzag of the eraser.
std::vector<Figure> PileUpAndErase(Options options, const char* pencil, const std::string& suffix,
                                   double eraseBudget) {
    const Platform::Files::TempFolder content;
    Platform::Files::Replace(content / "Yard.yaml", yard);
    options.beforeLoad = [&] { Content::SetFolders({content.Path(), Platform::FindContentFolder()}); };
    Driver game(options);
    Game::Inst->seasonDefinitions.at(0)->sketchbookDefinitions.at(0)->levelPaths.at(0).path = "Yard";
    Game::Inst->SetCurrentPencilId(Template<Pencil>::Load(pencil)->nameId);
    FrameMeter meter(game);
    OpenLevel(game, {});

    Samples piling;
    for (int i = 0; i < lineCount; ++i) {
        Stroke(game, Wave(i));
        piling = meter.Time([&] { game.Wait(framesToSettle); });
    }
    const size_t piled = PointsOnThePage();
    if (piled != lineCount * DrawnLine::MaxVerts) Fail("the pile has {} points", piled);

    game.Tap("BtnSetErasing");
    const Samples erasing = meter.Time([&] {
        Stroke(game, {{-3, 0.5f}, {-2, -2.5f}, {-1, 0.5f}, {0, -2.5f}, {1, 0.5f}, {2, -2.5f}, {3, 0.5f}});
    });
    if (PointsOnThePage() > piled * 9 / 10) Fail("the eraser missed the pile");
    return {{"heavyLines" + suffix, 2.5, piling.P99()}, {"erase" + suffix, eraseBudget, erasing.P99()}};
}

const Scenario plain("pile",
                     [](const Options& options) { return PileUpAndErase(options, "Pencils/Gray", "", 4); });

/// With the pencil that has the most decals.
const Scenario decorated("pileDecorated", [](const Options& options) {
    return PileUpAndErase(options, "Pencils/Caterpillar", "Decorated", 5);
});

}  // namespace
}  // namespace Playtest
