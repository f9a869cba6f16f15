/*
 * Drives the advent calendar through whole launches of the game on chosen dates, and checks what
 * it shows, offers and pays. LaunchOn sets the clock and restarts; the save lives on between
 * launches, so several of them in one test are one player coming back on different days. The rule
 * under most of the tests is that only the highest claimed day of the month is remembered, without
 * its month, and that days up to it cannot be claimed again. Tests that need particular cards
 * write their own table before launching.
 */
#include <gmock/gmock.h>

#include <numeric>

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

// Holds one game with its own content folder, along with helpers that read the calendar's live
// cards. The cards are fetched anew on every call, because a restart replaces them.
class Calendar : public testing::Test {
protected:
    Calendar() { Game::Inst->SetStarRating(0, 0, 0, 1); }
    // Compared only after the test's body has run, so a test may set the expected number at any
    // point. The members, and with them the game, still exist here.
    ~Calendar() override { EXPECT_EQ(game.Errors(), expectedErrors); }

    void Play(std::string_view script) { Playtest::Play(game, script); }

    /// Starts the game on that day, in July unless told otherwise, and goes to the hub. A limited season's
    /// news, which some months bring, is put off.
    void LaunchOn(int day, int month = 7, int year = 2026) {
        // The clock is set to noon UTC before the restart, so that the game already loads on the
        // wanted date.
        game.clock.utcNow = DateTime::FromCalendar({year, month, day, 12}).ToUnixSeconds();
        Play("restart \n tap BtnTapToPlay \n wait 30");
        if (game.Popup() == "WhatsNew") Play("tap Later \n wait 30");
    }
    // Replaces the calendar's table from the next launch on. The columns are the day, the kind (1
    // for a reward, 2 for another game), the card's picture, the icons of the rewards and the
    // rewards themselves. The last two are lists separated by commas, and a reward such as coins.5
    // is a name with an amount. The first line is a heading and is passed over.
    void UseTable(const std::string& rows) {
        Platform::Files::Replace(overrides.Path() + "/CSVs/AdventData.tsv", "Header\n" + rows);
    }

    static Object& Screen() { return UI_AdventCalendar::instance->Owner(); }
    static bool IsOpen() { return Screen().IsActive(); }
    static std::vector<Handle<AdventCard>> Cards() { return Screen().GetAllBelow<AdventCard>(); }
    static int DayInTheMiddle() {
        // 640 is the middle of a screen 1280 wide, and 2 pixels are allowed for rounding. The
        // result is 0, which is no day, when no card stands there.
        for (const auto& card : Cards())
            if (std::abs(Ui::ScreenPointOf(card->Owner()).x - 640) < 2) return card->currentData->day;
        return 0;
    }
    bool Offers(const std::string& button) const { return std::ranges::count(game.Buttons(), button) > 0; }
    static bool Badged() { return PNL_GameSelect::Inst->Owner().Find("OpenCalendar/Badge")->IsActive(); }
    // Takes a plain function pointer, so the lambdas given to it cannot capture anything. The days
    // come back in the order of the cards, which the tests rely on when they compare whole lists.
    static std::vector<int> Days(bool (*shown)(Object& card)) {
        std::vector<int> found;
        for (const auto& card : Cards())
            if (shown(card->Owner())) found.push_back(card->currentData->day);
        return found;
    }
    static std::vector<int> Closed() {
        // A card has a red and a green side, and a mark on either counts.
        return Days([](Object& card) {
            return card.Find("Red/Completed")->IsActive() || card.Find("Green/Completed")->IsActive();
        });
    }
    static std::vector<int> Ticked() {
        // The tick lies inside the completed mark, so a day can be closed without being ticked,
        // but the tests expect no tick on an open day.
        return Days([](Object& card) {
            return card.Find("Red/Completed/Collected")->IsActive() ||
                   card.Find("Green/Completed/Collected")->IsActive();
        });
    }

    // Must be declared before the game: members are built in this order, and the game's beforeLoad
    // already asks for this folder's path. It also makes the folder outlive the game.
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
    // Coming back to the hub from another popup must not open the calendar a second time.
    Play("tap OpenSettings \n wait 30 \n back \n wait 30");
    EXPECT_FALSE(IsOpen());

    // Dragging to the left brings later days to the middle. Only today's card can be claimed, so
    // the button goes away; closing and reopening the calendar brings today back.
    Play("tap OpenCalendar \n wait 30 \n drag 0.7 0.5 0.5 0.5 \n wait 120");
    EXPECT_GT(DayInTheMiddle(), 5);
    EXPECT_FALSE(Offers("ClaimPrize"));

    Play("tap CloseCalendar \n tap OpenCalendar \n tap ClaimPrize \n wait 30");
    const int coins = Game::TotalCoins();
    EXPECT_GT(coins, 0);
    EXPECT_FALSE(Offers("ClaimPrize"));
    // Calls the claim directly, past the button that is no longer offered. The comparison of coins
    // at the end shows that it paid nothing.
    UI_AdventCalendar::instance->ClaimPrize();
    game.Tap("CloseCalendar");

    for (int day : {5, 3}) {  // the second as after the clock was put back
        LaunchOn(day);
        EXPECT_FALSE(IsOpen());
        Play("tap OpenCalendar \n wait 30");
        EXPECT_FALSE(Offers("ClaimPrize"));
        // Index counts from 0, so an index below 5 means days 1 to 5. This holds on day 3 too,
        // because the claim of day 5 is what counts and not the present date.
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
        // Two bools that differ mean that exactly one button is offered, neither both nor none.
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

TEST_F(Calendar, ADecemberClaimHoldsInEveryLaterMonth) {
    LaunchOn(21, 12);
    game.Tap("ClaimPrize");
    game.Tap("CloseCalendar");
    const int coins = Game::TotalCoins();

    // None of these launches claims anything. Day 21 is the highest claimed, so days 5 and 21 stay
    // shut in any month and year, and 22 is the first to open.
    const struct {
        int day, month, year;
        bool opens;
    } cases[] = {{5, 1, 2027, false}, {21, 1, 2027, false}, {21, 11, 2027, false}, {22, 1, 2027, true}};
    for (const auto& when : cases) {
        SCOPED_TRACE(fmt::format("{}/{}/{}", when.day, when.month, when.year));
        LaunchOn(when.day, when.month, when.year);
        EXPECT_EQ(IsOpen(), when.opens) << "by itself";
        // Where the calendar does not open by itself it is opened by hand, so the checks that
        // follow hold for both kinds of case.
        if (!IsOpen()) Play("tap OpenCalendar \n wait 30");
        EXPECT_EQ(Offers("ClaimPrize"), when.opens);
        EXPECT_EQ(DayInTheMiddle(), when.day);
        Play("tap CloseCalendar \n wait 30");
    }
    EXPECT_EQ(Game::TotalCoins(), coins);
}

TEST_F(Calendar, InTheMonthAfterDecemberTheDaysUpToTheLastClaimedAreCompleted) {
    LaunchOn(21, 12);
    game.Tap("ClaimPrize");
    const int coins = Game::TotalCoins();

    LaunchOn(5, 1, 2027);
    Play("tap OpenCalendar \n wait 30");
    std::vector<int> upToTheClaim(21);
    std::iota(upToTheClaim.begin(), upToTheClaim.end(), 1);
    EXPECT_EQ(Closed(), upToTheClaim) << "days 6 to 21 are still to come, but were claimed in December";
    EXPECT_THAT(Ticked(), ElementsAre(21));
    EXPECT_FALSE(Offers("ClaimPrize"));
    // Today is day 5, below the claimed 21. A claim forced past the missing button must neither
    // pay nor lower the stored number to 5.
    UI_AdventCalendar::instance->ClaimPrize();
    EXPECT_EQ(Game::TotalCoins(), coins);
    EXPECT_EQ(Game::Data().ReadKeyedInt(UI_AdventCalendar::claimedItemsKey), 21);
}

TEST_F(Calendar, MovingTheClockBetweenMonthsPaysADayOnce) {
    LaunchOn(15, 11);
    // The game is killed straight after the claim, so the payment and the claimed day must both
    // have been saved by then.
    Play("tap ClaimPrize \n kill");
    const int coins = Game::TotalCoins();
    EXPECT_GT(coins, 0);

    // Going back and forth between the months must not make day 15 payable again, even when the
    // claim is called directly.
    for (int month : {12, 11, 12, 11}) {
        SCOPED_TRACE(month);
        LaunchOn(15, month);
        EXPECT_FALSE(IsOpen());
        Play("tap OpenCalendar \n wait 30");
        EXPECT_FALSE(Offers("ClaimPrize"));
        UI_AdventCalendar::instance->ClaimPrize();
        Play("tap CloseCalendar \n wait 30");
        EXPECT_EQ(Game::TotalCoins(), coins);
    }
}

TEST_F(Calendar, CountsTheDaysLeftTo31AndShowsEveryRowInAnyMonth) {
    // The days left are 31 less the day, whatever the month's real length: 28 February gives 3 and
    // 30 September gives 1. Only 1 takes the singular. Nothing is claimed in between, so the
    // calendar opens by itself each time.
    const struct {
        int day, month;
        const char* left;
    } cases[] = {{28, 2, "3 Days Left!"},
                 {29, 4, "2 Days Left!"},
                 {30, 9, "1 Day Left!"},
                 {31, 12, "0 Days Left!"},
                 {1, 3, "30 Days Left!"}};
    for (const auto& when : cases) {
        SCOPED_TRACE(fmt::format("{}/{}", when.day, when.month));
        LaunchOn(when.day, when.month);
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(Screen().Find("DaysLeft")->Get<Label>()->Text(), when.left);
        ASSERT_EQ(Cards().size(), 31u);
        EXPECT_EQ(Cards().back()->currentData->day, 31);
        game.Tap("CloseCalendar");
    }
}

TEST_F(Calendar, AProfileThatKeepsAClaimedMonthLoadsAndTheMonthIsIgnored) {
    // As an earlier version saved it: day 15 of November 2026, seen from December.
    Game::Data().WriteKeyedInt(UI_AdventCalendar::claimedItemsKey, 15);
    // The month is written as the year times 100 plus the month: 2026 * 100 + 11.
    Game::Data().WriteKeyedInt("HighestClaimedMonth", 202611);
    Game::Data().Save();

    LaunchOn(15, 12);
    ASSERT_TRUE(Game::IsSaveDataValid());
    EXPECT_FALSE(IsOpen()) << "day 15 is claimed, whichever month it was";
    Play("tap OpenCalendar \n wait 30");
    EXPECT_FALSE(Offers("ClaimPrize"));
    EXPECT_THAT(Closed(), testing::SizeIs(15));

    // Day 16 is above the stored 15 and can be claimed. The claim changes the stored day alone;
    // the month's entry must survive both the saving and the reload.
    LaunchOn(16, 12);
    ASSERT_TRUE(IsOpen());
    game.Tap("ClaimPrize");
    Play("restart");
    EXPECT_EQ(Game::Data().ReadKeyedInt(UI_AdventCalendar::claimedItemsKey), 16);
    EXPECT_EQ(Game::Data().ReadKeyedInt("HighestClaimedMonth"), 202611) << "written back as it was found";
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
    // The day is stored without its month, so the claim made on 1 July also covers 1 August.
    LaunchOn(1, 8);
    EXPECT_FALSE(Badged()) << "day 1 was claimed, in July";
    LaunchOn(2);
    EXPECT_FALSE(Badged()) << "today's card leads to another game";
}

TEST_F(Calendar, GivesALockedPenForGood) {
    UseTable("6\t1\tArt/Pencils/Carrot\t\tpens.Carrot\n");
    // Looked up on every call, since the launch in between restarts the game and an earlier result
    // would belong to the old run.
    const auto carrot = [] { return Game::PencilLookup().at(LocIDs::Carrot); };
    LaunchOn(6);
    ASSERT_FALSE(carrot()->Unlocked());
    game.Tap("ClaimPrize");
    // The second launch shows that the pen was saved, not just unlocked for the running game.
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
    // Finds a card by its position, which works only while the table starts at day 1 and leaves
    // out no day.
    const auto part = [](int day, const char* name) { return Cards().at(day - 1)->Owner().Find(name); };
    // Day 1 has two rewards, and the card shows the first: the coin icon with the amount 5 from
    // coins.5, not the hints. Days 1 and 3 use the green side and day 2 the red one.
    EXPECT_EQ(part(1, "Green/Picture")->Get<Image>()->GetSprite(), LoadAsset<Sprite>("Art/UI/IconCoin"));
    EXPECT_EQ(part(1, "Green/RewardAmount")->Get<Label>()->Text(), "5");
    EXPECT_TRUE(part(1, "Green/GreenGround")->IsActive() && !part(1, "Green/RedGround")->IsActive());
    EXPECT_TRUE(part(2, "Red/RedGround")->IsActive() && !part(2, "Red/GreenGround")->IsActive());
    EXPECT_FALSE(part(2, "Red/RewardAmount")->IsActive()) << "a pen has no amount";
    EXPECT_FALSE(part(3, "Green/RewardIcon")->IsActive());
}

TEST_F(Calendar, SkipsWhatIsWrongInItsTable) {
    // Four rows are dropped, for missing columns, a day that is no number, an amount that is no
    // number and a picture that does not exist. Days 5 and 9 keep their cards, although day 5 also
    // lists rewards that are unknown and day 9 a kind that is.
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
    // COINS.7 counts in spite of its capitals and its neighbours' mistakes: 7 plus 2000 for the
    // owned pen make 2007.
    EXPECT_EQ(Game::TotalCoins(), 2007) << "a pen that is owned already pays 2000";
    EXPECT_EQ(game.Errors(), 5);

    // These days have no card. The nearest one stands in the middle instead, 5 for day 6 and 9 for
    // day 31, but as it is not today's it offers no button.
    for (auto [today, nearest] : {std::pair{6, 5}, {31, 9}}) {
        LaunchOn(today);
        EXPECT_EQ(DayInTheMiddle(), nearest);
        EXPECT_FALSE(Offers("ClaimPrize") || Offers("OpenGameLink"));
    }

    // With a heading and no rows the calendar still opens and can be closed, only without cards.
    UseTable("");
    LaunchOn(6);
    EXPECT_TRUE(Cards().empty());
    Play("tap CloseCalendar");
    // Errors add up over restarts: 5 from the launch on day 5 with its claim, 4 from each of the
    // next two launches, and 1 from the empty table.
    expectedErrors = 5 + 4 + 4 + 1;
}

}  // namespace
