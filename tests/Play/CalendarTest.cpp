#include <gmock/gmock.h>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Ui.h"
#include "Foundation/Localisation/LocIDs.h"
#include "Foundation/Utilities/DateTime.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Platform/Opener.h"
#include "Screens/Hub/PNL_GameSelect.h"
#include "SideGames/Calendar/AdventCard.h"
#include "SideGames/Calendar/UI_AdventCalendar.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace {

using Tandrel::Game;
using testing::ElementsAre;

class Calendar : public testing::Test {
protected:
    Calendar() { Game::Inst->SetStarRating(0, 0, 0, 1); }
    ~Calendar() override { EXPECT_EQ(game.Errors(), expectedErrors); }

    void Play(std::string_view script) { Playtest::Play(game, script); }

    /// Starts the game on that day, in July unless told otherwise, when no limited season has news, and goes
    /// to the hub.
    void LaunchOn(int day, int month = 7, int year = 2026) {
        game.clock.utcNow = DateTime::FromCalendar({year, month, day, 12}).ToUnixSeconds();
        Play("restart \n tap BtnTapToPlay \n wait 30");
    }
    void UseTable(const std::string& rows) {
        Platform::Files::Replace(overrides.Path() + "/CSVs/AdventData.tsv", "Header\n" + rows);
    }

    static Object& Screen() { return UI_AdventCalendar::instance->Owner(); }
    static bool IsOpen() { return Screen().IsActive(); }
    static std::vector<Handle<AdventCard>> Cards() { return Screen().GetAllBelow<AdventCard>(); }
    static int DayInTheMiddle() {
        for (const auto& card : Cards())
            if (std::abs(Ui::ScreenPointOf(card->Owner()).x - 640) < 2) return card->currentData->day;
        return 0;
    }
    bool Offers(const std::string& button) const { return std::ranges::count(game.Buttons(), button) > 0; }
    static bool Badged() { return PNL_GameSelect::Inst->Owner().Find("OpenCalendar/Badge")->IsActive(); }
    static std::vector<int> Days(bool (*shown)(Object& card)) {
        std::vector<int> found;
        for (const auto& card : Cards())
            if (shown(card->Owner())) found.push_back(card->currentData->day);
        return found;
    }
    static std::vector<int> Closed() {
        return Days([](Object& card) {
            return card.Find("Red/Completed")->IsActive() || card.Find("Green/Completed")->IsActive();
        });
    }
    static std::vector<int> Ticked() {
        return Days([](Object& card) {
            return card.Find("Red/Completed/Collected")->IsActive() ||
                   card.Find("Green/Completed/Collected")->IsActive();
        });
    }

    Platform::Files::TempFolder overrides;
    Playtest::Driver game{{.beforeLoad = [this] {
        Content::SetFolders({overrides.Path(), Platform::FindContentFolder()});
    }}};
    int expectedErrors = 0;
};

TEST_F(Calendar, OpensByItselfOnceAndPaysTodayOnce) {
    LaunchOn(5);
    ASSERT_TRUE(IsOpen());
    Play("back \n wait 30");
    EXPECT_EQ(game.Popup(), "");
    Play("tap OpenSettings \n wait 30 \n back \n wait 30");
    EXPECT_FALSE(IsOpen());

    Play("tap OpenCalendar \n wait 30 \n drag 0.7 0.5 0.5 0.5 \n wait 120");
    EXPECT_GT(DayInTheMiddle(), 5);
    EXPECT_FALSE(Offers("ClaimPrize"));

    Play("tap CloseCalendar \n tap OpenCalendar \n tap ClaimPrize \n wait 30");
    const int coins = Game::TotalCoins();
    EXPECT_GT(coins, 0);
    EXPECT_FALSE(Offers("ClaimPrize"));
    UI_AdventCalendar::instance->ClaimPrize();
    game.Tap("CloseCalendar");

    for (int day : {5, 3}) {  // the second as after the clock was put back
        LaunchOn(day);
        EXPECT_FALSE(IsOpen());
        Play("tap OpenCalendar \n wait 30");
        EXPECT_FALSE(Offers("ClaimPrize"));
        for (const auto& card : Cards()) EXPECT_EQ(card->isClaimed, card->index < 5);
    }
    EXPECT_EQ(Game::TotalCoins(), coins);
}

TEST_F(Calendar, EveryDayOffersEitherARewardOrAnotherGame) {
    const std::map<int, std::string> countdowns{
        {29, "2 Days Left!"}, {30, "1 Day Left!"}, {31, "0 Days Left!"}};
    int rewards = 0;
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        LaunchOn(day);
        ASSERT_EQ(DayInTheMiddle(), day);
        if (countdowns.contains(day)) {
            EXPECT_EQ(Screen().Find("DaysLeft")->Get<Label>()->Text(), countdowns.at(day));
        }
        ASSERT_NE(Offers("ClaimPrize"), Offers("OpenGameLink"));
        if (Offers("ClaimPrize")) {
            game.Tap("ClaimPrize");
            ++rewards;
        } else {
            game.Tap("OpenGameLink");
            EXPECT_THAT(game.Opened().addresses,
                        ElementsAre(testing::StartsWith("https://store.example.com/")));
        }
        game.Tap("CloseCalendar");
    }
    EXPECT_GT(rewards, 20);
}

TEST_F(Calendar, TicksOffOnlyTheDaysWhoseRewardWasCollected) {
    UseTable(
        "1\t1\tArt/UI/IconGift\t\tcoins.5\n"
        "2\t1\tArt/UI/IconGift\t\tcoins.5\n"
        "3\t2\tArt/UI/IconGift\t\t\n"
        "4\t1\tArt/UI/IconGift\t\tcoins.5\n");
    LaunchOn(2);
    EXPECT_THAT(Closed(), ElementsAre(1)) << "the first day has passed";
    EXPECT_THAT(Ticked(), ElementsAre()) << "but nothing was collected on it";
    game.Tap("ClaimPrize");
    EXPECT_THAT(Ticked(), ElementsAre(2));

    LaunchOn(4);
    EXPECT_THAT(Closed(), ElementsAre(1, 2, 3));
    EXPECT_THAT(Ticked(), ElementsAre(2)) << "another game's day has nothing to collect";
}

TEST_F(Calendar, AClaimHoldsForItsMonthAndAMonthHasItsOwnDays) {
    LaunchOn(29);
    game.Tap("ClaimPrize");
    game.Tap("CloseCalendar");

    LaunchOn(3, 8);
    ASSERT_TRUE(IsOpen()) << "today is not claimed yet";
    EXPECT_TRUE(Offers("ClaimPrize"));
    EXPECT_THAT(Closed(), ElementsAre(1, 2));
    EXPECT_THAT(Ticked(), ElementsAre());
    EXPECT_EQ(Cards().back()->currentData->day, 31);

    for (auto [day, left] : {std::pair{29, "1 Day Left!"}, {30, "0 Days Left!"}}) {
        LaunchOn(day, 9);
        EXPECT_EQ(Cards().back()->currentData->day, 30) << "September has no 31st";
        EXPECT_EQ(Screen().Find("DaysLeft")->Get<Label>()->Text(), left);
    }
}

TEST_F(Calendar, AClaimKeptWithoutItsMonthCountsForTheMonthItIsFoundIn) {
    Game::Data().WriteKeyedInt(UI_AdventCalendar::claimedItemsKey, 5);
    Game::Data().Save();
    LaunchOn(5);
    EXPECT_FALSE(IsOpen());
    Play("tap OpenCalendar \n wait 30");
    EXPECT_THAT(Closed(), testing::SizeIs(5));
    LaunchOn(3, 8);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(Offers("ClaimPrize"));
}

TEST_F(Calendar, ItsBadgeStandsWhileTodaysRewardWaits) {
    UseTable(
        "1\t1\tArt/UI/IconGift\t\tcoins.5\n"
        "2\t2\tArt/UI/IconGift\t\t\n");
    LaunchOn(1);
    game.Tap("CloseCalendar");
    EXPECT_TRUE(Badged()) << "the calendar was opened, but its reward is still there";
    Play("tap OpenCalendar \n tap ClaimPrize \n tap CloseCalendar \n wait 30");
    EXPECT_FALSE(Badged());
    LaunchOn(2);
    EXPECT_FALSE(Badged()) << "today's card leads to another game";
}

TEST_F(Calendar, GivesALockedPenForGood) {
    UseTable("6\t1\tArt/Pencils/Carrot\t\tpens.Carrot\n");
    const auto carrot = [] { return Game::PencilLookup().at(LocIDs::Carrot); };
    LaunchOn(6);
    ASSERT_FALSE(carrot()->Unlocked());
    game.Tap("ClaimPrize");
    LaunchOn(6);
    EXPECT_TRUE(carrot()->Purchased() && carrot()->Unlocked());
    EXPECT_EQ(Game::TotalCoins(), 0);
}

TEST_F(Calendar, ACardShowsItsFirstRewardOnAGroundOfItsOwnColour) {
    UseTable(
        "1\t1\tArt/UI/IconGift\tArt/UI/IconCoin,Art/UI/IconHint\tcoins.5,hints.2\n"
        "2\t1\tArt/UI/IconGift\tArt/UI/IconPencil\tpens.Carrot\n"
        "3\t2\tArt/UI/IconGift\t\t\n");
    LaunchOn(1);
    const auto part = [](int day, const char* name) { return Cards().at(day - 1)->Owner().Find(name); };
    EXPECT_EQ(part(1, "Green/Picture")->Get<Image>()->GetSprite(), LoadAsset<Sprite>("Art/UI/IconCoin"));
    EXPECT_EQ(part(1, "Green/RewardAmount")->Get<Label>()->Text(), "5");
    EXPECT_TRUE(part(1, "Green/GreenGround")->IsActive() && !part(1, "Green/RedGround")->IsActive());
    EXPECT_TRUE(part(2, "Red/RedGround")->IsActive() && !part(2, "Red/GreenGround")->IsActive());
    EXPECT_FALSE(part(2, "Red/RewardAmount")->IsActive()) << "a pen has no amount";
    EXPECT_FALSE(part(3, "Green/RewardIcon")->IsActive());
}

TEST_F(Calendar, SkipsWhatIsWrongInItsTable) {
    UseTable(
        "1\t1\tArt/UI/IconGift\n"
        "two\t1\tArt/UI/IconGift\t\tcoins.5\n"
        "3\t1\tArt/UI/IconGift\t\tcoins.many\n"
        "4\t1\tArt/Nowhere\t\tcoins.5\n"
        "5\t1\tArt/UI/IconGift\t\tpens.nonesuch,COINS.7,hats.3,pens.pencil_gray\r\n"
        "9\t7\tArt/UI/IconGift\t\t\n");
    LaunchOn(5);
    EXPECT_EQ(Cards().size(), 2u);
    game.Tap("ClaimPrize");
    EXPECT_EQ(Game::TotalCoins(), 2007) << "a pen that is owned already pays 2000";
    EXPECT_EQ(game.Errors(), 5);

    for (auto [today, nearest] : {std::pair{6, 5}, {31, 9}}) {
        LaunchOn(today);
        EXPECT_EQ(DayInTheMiddle(), nearest);
        EXPECT_FALSE(Offers("ClaimPrize") || Offers("OpenGameLink"));
    }

    UseTable("");
    LaunchOn(6);
    EXPECT_TRUE(Cards().empty());
    Play("tap CloseCalendar");
    expectedErrors = 5 + 4 + 4 + 1;
}

}  // namespace
