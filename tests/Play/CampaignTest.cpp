/*
 * Plays all levels and daily challenges from a new save through the campaign player, then checks
 * that each has three stars and that no error was logged.
 */
#include <gtest/gtest.h>

#include "Game/DailyChallenges.h"
#include "Game/Game.h"
#include "playtest/Campaign.h"
#include "playtest/Monkey/Watchdog.h"

namespace Playtest {
namespace {

using Tandrel::Game;

TEST(WholeCampaign, ANewPlayerWinsEveryStarByInputAlone) {
    Driver game;
    Watchdog::SetOn(game);
    const std::vector<LevelAddress> levels = AllLevels();
    PlayCampaign(game, std::ssize(levels));

    // Restarting first means that the stars are read from the save, not from memory.
    game.Restart();
    for (const auto& [challenge, season, book, level, path] : levels) {
        const int stars = challenge ? DailyChallenges::Inst->GetStarRating(level)
                                    : Game::Inst->GetStarRating(season, book, level);
        EXPECT_EQ(stars, 3) << path;
    }
    EXPECT_TRUE(Game::AllStarsCollected());
    EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
}  // namespace Playtest
