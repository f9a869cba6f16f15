#include "Engine/Core/Failure.h"
#include "playtest/Bench/Scenario.h"
#include "playtest/LevelPlay.h"

namespace Playtest {
namespace {

void Win(Driver& game, const LevelAddress& level) {
    if (const Outcome outcome = Solve(game); !outcome.Won()) Fail("{}: {}", level.path, outcome.Describe());
}

/// Every level, opened for the first time and solved. A load is the worst frame of the fade into it.
const Scenario levels("levels", [](const Options& options) {
    Figure play{"level", 2}, load{"levelLoad", 30};
    Driver game(options);
    FrameMeter meter(game);
    game.Wait(60);
    for (const LevelAddress& level : AllLevels()) {
        load.Raise(meter.Time([&] { OpenLevel(game, level); }).Worst(), level.path);
        play.Raise(meter.Time([&] { Win(game, level); }).P99(), level.path);
    }
    return std::vector{play, load};
});

/// The first level of each sketchbook, so that every kind of backdrop has its turn.
const Scenario drawn("drawnFrame", [](const Options& options) {
    Figure frame{"drawnFrame", 8};
    Driver game(options);
    for (const LevelAddress& level : AllLevels()) {
        if (level.level > 0) continue;
        OpenLevel(game, level);
        FrameMeter meter(game, FrameMeter::Span::Drawn);
        frame.Raise(meter.Time([&] { Win(game, level); }).Median(), level.path);
    }
    return std::vector{frame};
});

}  // namespace
}  // namespace Playtest
