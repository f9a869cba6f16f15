/*
 * Checks what coins, hints, lucky tickets, pencils, rewards and sound mutes do in the running
 * campaign. Tests act through Game, Store and Settings or apply a reward parsed from YAML, then
 * read back totals, values bound to the UI or the save file. Start(SaveFile()) reads the file
 * before the old game quits and puts that text back afterwards, so it proves that a change was
 * already saved by then.
 */
#include <climits>

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Random.h"
#include "Foundation/Localisation/LocIDs.h"
#include "Foundation/UI/Binding/EnableSwitch.h"
#include "Foundation/UI/Binding/IntField.h"
#include "Foundation/UI/Binding/TimeField.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Game/CampaignFixture.h"
#include "Game/Rewards/RewardBase.h"
#include "Game/Settings.h"
#include "Game/Store.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Services/RemoteSync.h"

using Tandrel::RewardBase;

namespace {

class Economy : public CampaignFixture {
protected:
    static const Pencil& PencilOf(LocIDs id) { return *Game::PencilLookup().at(id); }
    static AssetRef<RewardBase> Reward(const std::string& yaml) {
        static int count = 0;
        return ReadAs<AssetRef<RewardBase>>(Node::Parse(yaml, fmt::format("reward{}.yaml", ++count)));
    }
    static std::string Coins(int coins) {
        return fmt::format("{{type: CoinsReward, coinsToAward: {0}, overrideRewardInfo: {{value: {0}}}}}",
                           coins);
    }
};

}  // namespace

TEST_F(Economy, CountersSaveAtOnceAndStopAtTheLargestInteger) {
    Start(R"({"totalCoins":2147483640,"hintsAvailable":2147483647,"luckyTickets":5})");
    // There is room for 7 more coins and for no more hints, so both additions must stop at
    // 2147483647 instead of wrapping round. No frame runs before the file is read, so each change
    // has to save itself.
    Game::AddCoins(200);
    Game::AddHints(1);
    EXPECT_TRUE(SaveFileHolds(R"("totalCoins":2147483647,"hintsAvailable":2147483647)"));
    EXPECT_EQ(IntField::GetUpdateEvent(IntField::DataField::TotalCoins).CurrentValue(), INT_MAX);

    // Setting the count is not collecting: AddLuckyTickets marks a ticket for this round, and it
    // can be consumed once.
    Game::SetLuckyTickets(4);
    EXPECT_FALSE(Game::LuckyTicketCollectedThisRound());
    Game::AddLuckyTickets(1);
    EXPECT_TRUE(Game::ConsumeLuckyTicketThisRound());
    EXPECT_FALSE(Game::ConsumeLuckyTicketThisRound());
}

TEST_F(Economy, ARoundPaysForNewStarsAndMoreDuringABoost) {
    Start();
    // The arguments are the new rating and the one held before. Stars already held are not paid
    // again, and a lower rating pays nothing.
    EXPECT_EQ(Game::Inst->CoinsForRound(3, 0), 200);
    EXPECT_EQ(Game::Inst->CoinsForRound(3, 1), 150);
    EXPECT_EQ(Game::Inst->CoinsForRound(1, 2), 0);

    Store::Inst->SetCoinBoostStartTime(TimeUtils::Now() - TimeSpan::FromHours(1));
    Start();
    // A reference to the bound value, so the checks further down see each update without asking
    // for it again.
    const auto& shown = EnableSwitch::GetUpdateEvent(EnableSwitch::DataField::CoinBoostActive).CurrentValue();
    EXPECT_TRUE(shown);
    // An hour has passed and 3600 seconds are left, so the boost lasts two hours. It doubles 200
    // to 400.
    EXPECT_NEAR(TimeField::GetUpdateEvent(TimeField::DataField::CoinBoostTimer).CurrentValue().TotalSeconds(),
                3600, 2);
    EXPECT_EQ(Game::Inst->CoinsForRound(3, 0), 400);
    RemoteSync::SetCoinBoostDurationMultiplier(1e30f);
    EXPECT_EQ(Game::Inst->CoinsForRound(3, 0), INT_MAX);

    // Half an hour is shorter than the hour already passed, which ends the boost. The huge
    // multiplier is still set but no longer applies.
    RemoteSync::SetCoinBoostDurationHrs(0.5f);
    engine.Run();
    EXPECT_FALSE(shown);
    EXPECT_EQ(Game::Inst->CoinsForRound(3, 0), 200);

    Store::Inst->SetCoinBoostStartTime(TimeUtils::Now() + TimeSpan::FromDays(365));
    engine.Run();
    EXPECT_FALSE(shown) << "a boost that starts next year has not begun";
    EXPECT_EQ(Game::Inst->CoinsForRound(3, 0), 200);
}

TEST_F(Economy, PencilsAreSortedAndAnUnknownSelectionFallsBack) {
    using enum LocIDs;
    const std::tuple<int, LocIDs, int> cases[] = {
        {34, pencil_gray, 0}, {9999, pencil_gray, 0}, {299, pencil_pink, 3}};
    for (auto [saved, selected, index] : cases) {
        Start(fmt::format(
            R"({{"hasExtractedPlayerPrefs":true,"currentPen":{},"penData":[{{"pen":311,"unlocked":true}}]}})",
            saved));
        EXPECT_EQ(Game::CurrentPencilPrefab()->nameId, selected);
        EXPECT_EQ(Game::Inst->CurrentPencilIndex(), index);
    }
    // The steps build on the case above, which left pink selected at 3. An id that the campaign
    // lacks changes nothing, so 9999 keeps 3 and Grey_Pencil keeps the 2 set by pencil_log.
    for (auto [chosen, index] : {std::pair(LocIDs{9999}, 3), {pencil_log, 2}, {Grey_Pencil, 2}}) {
        Game::Inst->SetCurrentPencilId(chosen);
        EXPECT_EQ(Game::Inst->CurrentPencilIndex(), index) << static_cast<int>(chosen);
    }
    std::vector<LocIDs> order;
    for (const auto& pencil : Game::Inst->Pencils()) order.push_back(pencil->nameId);
    EXPECT_EQ(order, (std::vector{pencil_gray, pencil_star, pencil_log, pencil_pink}));
    EXPECT_EQ(Game::GetClassData(PencilOf(pencil_star)).coinCost, 450);
}

TEST_F(Economy, PencilsCostTheirRaritysPriceUnlessFree) {
    using enum LocIDs;
    Start();
    EXPECT_TRUE(PencilOf(pencil_gray).Purchased());
    // Its rarity costs 200, but it is marked free and needs no coins.
    EXPECT_TRUE(PencilOf(pencil_log).CoinPurchase());
    Game::SetTotalCoins(99);
    EXPECT_FALSE(PencilOf(pencil_pink).CoinPurchase());
    EXPECT_FALSE(PencilOf(pencil_pink).Purchased());
    Game::AddCoins(1);
    EXPECT_TRUE(PencilOf(pencil_pink).CoinPurchase());

    Start(SaveFile());
    EXPECT_TRUE(PencilOf(pencil_pink).Purchased());
    EXPECT_EQ(Game::TotalCoins(), 0);
    // Pink and log; gray, owned from the start, is not counted.
    EXPECT_EQ(Game::FindNumberOfPensOwned(), 2);
}

TEST_F(Economy, RewardsGrantWhatTheyCanAndOtherwiseTheirSubstitutes) {
    const std::string substitutes =
        ", substituteRewardIfAlreadyPurchased: true, individualSubstituteReward: " + Coins(50) +
        ", substituteRewardIfAllPurchased: true, completeSubstituteReward: " + Coins(500);
    const std::string backup = ", giveOtherRewardIfUnlocked: true, backupReward: " + Coins(100);
    // Here offered is what CanGiveReward answers and granted what ApplyReward returns; coins and
    // pens are totals after a restart. Halfway draws round to the even number, so 10 to 11 gives
    // 10 and 11 to 12 gives 12. A reward group skips the empty entry and pays 1 + 2. In a pen
    // group a pencil already owned pays 50, and 500 replaces that when all are owned. An empty
    // entry rules out the 500 and makes ApplyReward false, but the 50 is still paid.
    const struct {
        std::string fields;
        bool offered, granted;
        int coins, pens;
    } cases[] = {
        {"RandomCoinsReward, minimumPossibleCoins: 10, maximumPossibleCoins: 11", true, true, 10, 0},
        {"RandomCoinsReward, minimumPossibleCoins: 11, maximumPossibleCoins: 12", true, true, 12, 0},
        {"HintsReward, hintsToAward: 3", false, false, 0, 0},
        {"HintsReward, alternativeReward: " + Coins(5), true, true, 5, 0},
        {"RewardGroup, rewards: [" + Coins(1) + ", ~, " + Coins(2) + "]", false, true, 3, 0},
        {"PenReward, options: [Test/Gray, ~, Test/Pink, Test/Star]" + backup, true, true, 0, 1},
        {"PenReward, options: Test/Gray" + backup, true, true, 100, 0},
        {"PenReward, options: Test/Gray, backupReward: " + Coins(100), false, false, 0, 0},
        {"PenGroupReward, penRewardGroup: [Test/Gray, Test/Pink, Test/Star]" + substitutes, true, true, 50,
         2},
        {"PenGroupReward, penRewardGroup: Test/Gray" + substitutes, true, true, 500, 0},
        {"PenGroupReward, penRewardGroup: [Test/Gray, ~]" + substitutes, true, false, 50, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.fields);
        Start("");
        Random::SetSource([] { return 0.5f; });
        const auto reward = Reward("{type: " + expected.fields + "}");
        EXPECT_EQ(reward->CanGiveReward(), expected.offered);
        EXPECT_EQ(reward->ApplyReward(), expected.granted);
        Start(SaveFile());
        EXPECT_EQ(Game::TotalCoins(), expected.coins);
        EXPECT_EQ(Game::FindNumberOfPensOwned(), expected.pens);
    }
}

TEST_F(Economy, APenRewardShowsWhatItWouldGiveNow) {
    Start();
    const auto reward = Reward(
        "{type: PenReward, overrideScriptedInfo: false, options: Test/Pink, "
        "giveOtherRewardIfUnlocked: true, backupReward: " +
        Coins(100) + "}");
    EXPECT_EQ(reward->Info().title, LocIDs::pencil_pink);
    reward->ApplyReward();
    // Once pink is owned, the reward describes its backup.
    EXPECT_EQ(reward->Info().value, "100");
    // The pencil reward could describe itself with the override off; a coins reward throws.
    EXPECT_THROW(Reward("{type: CoinsReward, overrideScriptedInfo: false}")->Info(), Failure);
}

TEST_F(Economy, MutesSilenceTheirOwnCategoriesAndLast) {
    Start();
    Tandrel::Settings::Inst->ToggleSoundMute();
    Start();
    EXPECT_EQ(Audio::CategoryVolume("SFX"), 0);
    EXPECT_EQ(Audio::CategoryVolume("Music"), 1);
    Tandrel::Settings::Inst->ToggleSoundMute();
    Tandrel::Settings::Inst->ToggleMusicMute();
    EXPECT_EQ(Audio::CategoryVolume("SFX"), 1);
    EXPECT_EQ(Audio::CategoryVolume("Music"), 0);
}
