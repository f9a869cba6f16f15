#include "Engine/Core/Failure.h"
#include "Game/DailyChallenges.h"
#include "Game/Game.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "playtest/LevelPlay.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

const Step level("level SEASON BOOK LEVEL", [](const Line& line) {
    OpenLevel(line.game, {.season = line.Count(0), .book = line.Count(1), .level = line.Count(2)});
});

const Step challenge("challenge INDEX", [](const Line& line) {
    if (line.Count(0) >= std::ssize(DailyChallenges::Inst->levelData)) Fail("there is no such challenge");
    OpenLevel(line.game, {.challenge = true, .level = line.Count(0)});
});

// A shortcut past the pencil screen, so that a script can look at any pencil's lines.
const Step pencil("pencil NAME", [](const Line& line) {
    Tandrel::Game::Inst->SetCurrentPencilId(Template<Pencil>::Load("Pencils/" + line.Word(0))->nameId);
});

const Step stroke("stroke X Y X Y ...", [](const Line& line) { Stroke(line.game, line.Points()); });

const Step trace("trace", [](const Line& line) { Stroke(line.game, HintPoints()); });

// These play as the `levels` report does, for at most that many frames, so that a `shot` can show what it
// saw.
const Step solve("solve FRAMES", [](const Line& line) { Solve(line.game, {.maxFrames = line.Count(0)}); });

const Step shaky("shaky SEED FRAMES", [](const Line& line) {
    Solve(line.game, {.shakeSeed = line.Count(0), .maxFrames = line.Count(1)});
});

}  // namespace
}  // namespace Playtest
