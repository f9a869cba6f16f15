/*
 * Checks the dealing of a row of rewards from weighted options, and that the shipped rewards can
 * be given. The random source is replaced by a fixed list of values, which makes each row
 * predictable. Rows that come out short must be matched by a logged error.
 */
#include "Screens/ItemDraw/Deal.h"

#include <gtest/gtest.h>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Core/Random.h"
#include "Game/CampaignFixture.h"
#include "Game/Rewards/RewardBase.h"

namespace {

class DealTest : public CampaignFixture {
protected:
    /// An option whose reward is named by a letter. "x" cannot be given.
    ItemDrawOption Option(const std::string& letter, float weight, bool duplicates, int limit) {
        // Writes a small asset whose name is the letter, so that a dealt row can be read back as a
        // string such as "cca".
        engine.Write(letter + ".yaml", letter == "x" ? "type: HintsReward" : "type: CoinsReward");
        return {LoadAsset<Tandrel::RewardBase>(letter), weight, duplicates, limit};
    }
};

TEST_F(DealTest, KeepsToItsLimits) {
    const struct {
        const char* what;
        std::vector<ItemDrawOption> options;
        // The most times one reward may come up in succession; 0 sets no limit. With 2, the value
        // 0.9 draws c three times, the third c is refused, and the fourth value, 0.05, gives a:
        // "cca". A refused draw still counts against the option's own limit, so a single option
        // with limit 2 and a run of 1 yields just "a".
        int longestRun;
        std::vector<float> luck;  // the last value repeats
        std::string row;
    } deals[] = {{"a third in a row is drawn again",
                  {Option("c", 8, true, 3), Option("a", 1, true, 3), Option("b", 1, true, 3)},
                  2,
                  {0.9f, 0.9f, 0.9f, 0.05f},
                  "cca"},
                 {"no limits", {Option("a", 1, true, -1)}, 0, {0.5f}, "aaa"},
                 {"no duplicates", {Option("a", 1, false, 3), Option("b", 2, false, 3)}, 0, {0.9f}, "ba"},
                 {"a reward that cannot be given",
                  {Option("a", 1, true, 3), Option("x", 9, true, 3)},
                  0,
                  {0.9f},
                  "aaa"},
                 {"a refusal uses up an instance", {Option("a", 1, true, 2)}, 1, {0.5f}, "a"},
                 {"only the refused one can come up",
                  {Option("a", 1, true, -1), Option("b", 0, true, -1)},
                  2,
                  {0.5f},
                  "aa"},
                 {"nothing", {}, 2, {0.5f}, ""}};
    for (const auto& deal : deals) {
        size_t drawn = 0;
        // The index stops at the last value, so a list of one gives the same luck for every draw.
        Random::SetSource([&] { return deal.luck[std::min(drawn++, deal.luck.size() - 1)]; });
        std::string row;
        for (const ItemDrawOption& option : Deal(deal.options, 3, deal.longestRun))
            row += option.reward->AssetName();
        // The source refers to variables of this loop pass and must be removed before they go out
        // of scope.
        Random::SetSource({});
        EXPECT_EQ(row, deal.row) << deal.what;
        // The error is expected exactly when fewer than the three rewards asked for were dealt.
        EXPECT_EQ(Errors().find("Draw pool ran out") != std::string::npos, row.size() < 3) << deal.what;
    }
}

TEST_F(DealTest, EveryShippedRewardHasAPictureAndGivesSomethingAgainAndAgain) {
    Start();
    for (const std::string& path : Content::List("Definitions/Rewards", ".yaml")) {
        const auto reward = LoadAsset<Tandrel::RewardBase>(path);
        // Thirty times in a row, so that a reward which runs out after a few gifts is caught.
        // Without a picture the reward is not applied at all.
        for (int time = 0; time < 30; ++time)
            EXPECT_TRUE(reward->Info().sprite && reward->ApplyReward()) << path;
    }
}

}  // namespace
