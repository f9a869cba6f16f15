#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "SideGames/DrawIn/DrawIn.h"
#include "playtest/Bench/Scenario.h"
#include "playtest/LevelPlay.h"

using Tandrel::Game;

namespace Playtest {
namespace {

void CompleteEverything(Tandrel::SaveProfile& profile) {
    for (const LevelAddress& level : AllLevels()) {
        const std::string& season = Game::Inst->seasonDefinitions[level.season]->seasonID;
        (level.challenge ? profile.GetChallengeData(level.path)
                         : profile.GetLevelData(season, level.book, level.level)) = {
            .rating = 3, .luckyPenAwardedLevel = 3, .hasLuckyDipped = true};
    }
    for (const Template<Pencil>& pencil : Game::Inst->Pencils())
        profile.GetPenData(pencil->nameId) = {.pen = pencil->nameId, .unlocked = true, .purchased = true};
    for (const DrawPath& drawing : DrawIn::Inst->drawingPaths)
        profile.GetDrawInData(drawing.path).rating = Tandrel::SideGameProgressData::MaxRating;
}

const Scenario save("save", [](const Options& options) {
    const Driver game(options);
    CompleteEverything(Game::Data());
    Samples saves;
    for (int i = 0; i < 200; ++i) {
        ++Game::Data().totalCoins;
        const double start = BenchTime();
        if (!Game::Data().Save()) Fail("the profile was not saved");
        saves.values.push_back(BenchTime() - start);
    }
    return std::vector<Figure>{{"save", 2, saves.Median()}};
});

}  // namespace
}  // namespace Playtest
