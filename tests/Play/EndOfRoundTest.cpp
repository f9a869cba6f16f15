/*
 * Wins rounds through the fixture and follows the end-of-round screen through its stars, coins,
 * ways out and jackpot wheel. The recurring check is that a round's coins, stars and jackpot
 * progress are counted exactly once, whenever and however the screen is left. Many tests restart
 * the game before reading totals, so the values come from what was saved and not from memory.
 * Loops that replay a round reset the save data at the end of each pass, because stars that have
 * been paid for before would pay nothing again.
 */
#include <algorithm>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/Label.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Game/DailyChallenges.h"
#include "Game/SaveData/SaveProfile.h"
#include "Game/Store.h"
#include "Screens/EndOfRound/PNL_Jackpot.h"
#include "Screens/InLevel/PNL_Currency.h"
#include "Services/RemoteSync.h"
#include "Support/RoundFixture.h"

namespace {

class EndOfRoundTest : public RoundFixture {
protected:
    // Adds up the active fills, each true counting as one, so it tells how many stars are showing
    // at this moment of the sequence.
    static int StarsFilled() {
        int filled = 0;
        for (const char* fill : {"Star0/Fill", "Star1/Fill", "Star2/Fill"})
            filled += Part(*PNL_EOR::Inst, fill).IsActive();
        return filled;
    }
    // Reads the saved rating of the level that OpenQuickLevel plays.
    static int SavedRating() { return Game::Inst->GetStarRating(0, 0, 0); }
};

// A star rating is worth a total, here 50, 100 or 200 coins, and a win pays the part of it not
// paid before. Two stars after one pay 100 - 50 = 50, a worse round pays 0, and three stars after
// two pay 200 - 100 = 100.
TEST_F(EndOfRoundTest, EachBetterWinPaysTheDifferenceAndAllOfItIsKept) {
    const struct {
        int stars, coins, total, best;
    } rounds[] = {{1, 50, 50, 1}, {2, 50, 100, 2}, {1, 0, 100, 2}, {3, 100, 200, 3}};
    OpenQuickLevel();
    for (const auto& round : rounds) {
        WinWith(round.stars);
        // Long enough for the stars to fill and the coins to land, so the counters show final
        // values.
        game.Wait(330);
        EXPECT_EQ(StarsFilled(), round.stars);
        EXPECT_EQ(TextOf(*PNL_EOR::Inst, "Title/Label"), "Level 1 Complete!");
        EXPECT_EQ(TextOf(*PNL_EOR::Inst, "CoinsEarned/Count"), fmt::format("+{}", round.coins));
        EXPECT_EQ(TextOf(*PNL_Currency::Inst, "Coins/Count"), std::to_string(round.total));
        game.Tap("BtnRetry");
        Playtest::WaitUntilDrawingIsPossible(game);
        EXPECT_EQ(game.Screens(), std::vector<std::string>{"HUD"});
        EXPECT_EQ(Game::TotalStars(), round.best);
    }
    game.Restart();
    EXPECT_EQ(Game::TotalCoins(), 200);
    EXPECT_EQ(SavedRating(), 3);
    // Unlike the coins, the jackpot counter takes the stars of each round, repeated or not: 1 + 2
    // + 1 + 3 = 7.
    EXPECT_EQ(PNL_EOR::JackpotStars(), 7);
}

// The screen goes through phases, and pressing for the next level while the stars are still
// filling must not leave it. Hurrying fills the remaining stars together, after which the coins
// arrive in portions.
TEST_F(EndOfRoundTest, StarsComeOneByOneUnlessHurriedAndThenTheCoinsFlyIn) {
    OpenQuickLevel();
    WinWith(3);
    game.Tap("SkipDance");
    ASSERT_TRUE(game.WaitFor([] { return StarsFilled() > 0; }, 0.5f));
    EXPECT_EQ(StarsFilled(), 1);
    EXPECT_TRUE(Audio::IsPlaying("UI_EOR_Stars_Seq_01"));
    PNL_EOR::Inst->BtnNextLevel();
    EXPECT_EQ(PNL_EOR::Inst->CurrentPhase(), PNL_EOR::EorPhase::StarsEarned) << "it has not completed";

    game.Tap("HurrayCurrentPhase");
    ASSERT_TRUE(game.WaitFor([] { return StarsFilled() > 1; }, 1));
    EXPECT_EQ(StarsFilled(), 3);
    ASSERT_TRUE(game.WaitFor([] { return Game::TotalCoins() > 0; }, 2));
    // The first portion to land is 10 of the 200 coins, so the total is caught while the rest are
    // still to come.
    EXPECT_EQ(Game::TotalCoins(), 10);

    TapThrough();
    // The round has been left by now, so this further press must not skip a level: the index stays
    // at 1.
    PNL_EOR::Inst->BtnNextLevel();
    EXPECT_EQ(Game::Inst->CurrentLevelIndex(), 1);
    EXPECT_EQ(Game::TotalCoins(), 200);
    EXPECT_FALSE(Audio::IsPlaying("Music_Menu_Lp"));
}

// The boost starts before the win, and the 200 coins of three stars become 400 both on the screen
// and in the total.
TEST_F(EndOfRoundTest, ACoinBoostDoublesTheRound) {
    OpenQuickLevel();
    Store::Inst->SetCoinBoostStartTime(TimeUtils::Now());
    WinWith(3);
    EXPECT_EQ(TextOf(*PNL_EOR::Inst, "CoinsEarned/Count"), "+400");
    TapThrough();
    EXPECT_EQ(Game::TotalCoins(), 400);
}

// The first attempt to leave opens the prompt instead, and the end-of-round screen stays active
// beneath it. After it is dismissed the same button works, and the second round brings no prompt.
TEST_F(EndOfRoundTest, TheRatingPromptTakesTheFirstWayOutAndNeverComesAgain) {
    OpenQuickLevel();
    RemoteSync::SetRateMeLevel(0);
    WinWith(1);
    game.Tap("BtnRetry");
    EXPECT_NE(game.Popup(), "");
    EXPECT_TRUE(PNL_EOR::Active());
    game.Back();
    game.Tap("BtnRetry");
    Playtest::WaitUntilDrawingIsPossible(game);

    WinWith(1);
    TapThrough();
    EXPECT_EQ(game.Popup(), "");
}

// A challenge is played while the campaign stands at level index 1. The back key leads to the
// challenge list and the home button to the game selection, and both must restore that index.
TEST_F(EndOfRoundTest, LeavingAChallengeGoesBackToTheCampaignsLevel) {
    OpenQuickLevel();
    DailyChallenges::Inst->levelData.resize(1);
    DailyChallenges::Inst->levelData[0].path = "TestLevel1";
    for (const bool byKey : {true, false}) {
        Game::Inst->SetCurrentLevelIndex(1);
        Playtest::OpenLevel(game, {.challenge = true});
        WinWith(3);
        game.Wait(120);
        EXPECT_EQ(TextOf(*PNL_EOR::Inst, "Title/Label"), "Challenge Complete!");
        byKey ? game.Back() : game.Tap("BtnHome");
        game.Until(byKey ? PanelID::DailyChallenges : PanelID::GameSelect);
        EXPECT_FALSE(Game::IsInDailyChallenge());
        EXPECT_EQ(Game::Inst->CurrentLevelIndex(), 1);
    }
    // Three stars in a challenge leave the campaign's rating untouched.
    EXPECT_EQ(SavedRating(), 0);
}

// The pencil screen opens on top of a round whose payment may still be running. Coming back must
// show the same round, and the 200 coins must neither be lost nor paid twice.
TEST_F(EndOfRoundTest, ThePencilsOpenOverTheRoundAndLeaveItAsItWas) {
    OpenQuickLevel();
    WinWith(3);
    // First by the navigation bar's button, and then, with that bar gone, by the screen's own.
    for (int visit = 0; visit < 2; ++visit) {
        game.Tap("BtnPencils");
        game.Until(PanelID::PencilSelect);
        game.Wait(200);
        game.Back();
        game.Wait(30);
        EXPECT_TRUE(Shows("EOR") && PNL_EOR::Active());
        EXPECT_FALSE(Shows("PencilSelect"));
    }
    TapThrough();
    EXPECT_EQ(game.Screens(), std::vector<std::string>{"HUD"});
    EXPECT_EQ(Game::TotalCoins(), 200);
}

// Runs the same payment check for each way of leaving, with the test parameter naming the way.
class WayOutTest : public EndOfRoundTest, public testing::WithParamInterface<std::string> {
protected:
    void Leave() {
        const std::string& way = GetParam();
        // Quitting and going on to the next level return early, since the checks below are about
        // the panels that the other four ways lead to.
        if (way == "Quit") return game.Quit();
        if (way == "Next") return TapThrough();
        // The remaining names double as button names, such as "BtnRetry". The back key is the
        // exception and ends on the same panel as the back button.
        way == "BackKey" ? game.Back() : game.Tap("Btn" + way);
        game.Until(way == "Retry"  ? PanelID::HUD
                   : way == "Home" ? PanelID::GameSelect
                                   : PanelID::LevelSelect);
        Settle();
        EXPECT_FALSE(PNL_EOR::Active());
        EXPECT_FALSE(Shows("EOR"));
        // Retry is the one way here that goes back into play, so it alone hides the currency and
        // settings and keeps a level segment.
        EXPECT_EQ(Shows("Currency"), way != "Retry");
        EXPECT_EQ(CanTap("BtnSettings"), way != "Retry");
        EXPECT_EQ(bool(Game::CurrentLevelSegment), way == "Retry");
        // The stars are already credited at this point, even if coins were in the air on leaving.
        EXPECT_EQ(Game::TotalStars(), 3);
    }
};

TEST_P(WayOutTest, PaysTheRoundExactlyOnceAtAnyMoment) {
    // In the dance, among the stars, with all coins and then some in the air, and with all landed.
    for (const int frames : {0, 135, 180, 225, 330}) {
        SCOPED_TRACE(frames);
        OpenQuickLevel();
        WinWith(3);
        game.Wait(frames);
        Leave();
        // Restarting makes the checks read the saved state. Coins lost in flight would give less
        // than 200, and a second payment more.
        game.Restart();
        EXPECT_EQ(Game::TotalCoins(), 200);
        EXPECT_EQ(SavedRating(), 3);
        EXPECT_EQ(PNL_EOR::JackpotStars(), 3);
        // Without this the next pass would pay 0, since a rating of 3 would already be on record.
        Game::ResetSaveData();
    }
}

// The parameter itself becomes the end of the test's name, so each value must be unique and made
// of characters that GoogleTest allows in names.
INSTANTIATE_TEST_SUITE_P(, WayOutTest, testing::Values("Next", "Retry", "Back", "Home", "BackKey", "Quit"),
                         [](const auto& way) { return way.param; });

// Sets the star counter and the random source by hand, so that a test can choose when the wheel is
// offered and where it stops.
class JackpotTest : public RoundFixture {
protected:
    /// Wins a first star, worth 25 coins, with the counter that far on.
    void WinFrom(int jackpotStars) {
        OpenQuickLevel();
        // Has to be set, like the counter, before the win that uses it. A start of 14 plus the one
        // star won reaches the 15 that the jackpot needs.
        Game::Inst->coinsPerStar[1] = 25;
        PNL_EOR::SetJackpotStars(jackpotStars);
        WinWith(1);
    }
    /// Opens the jackpot with every random value that one.
    void Spin(float luck) {
        // Replaces the source before the jackpot opens, so that the value is in place when the
        // prize is drawn.
        Random::SetSource([luck] { return luck; });
        game.Tap("BtnJackpot");
    }
    void AwaitWheel() {
        // The close button can be tapped only once the wheel has stopped. A failed ASSERT leaves
        // just this helper, and the calling test goes on.
        ASSERT_TRUE(game.WaitFor([this] { return CanTap("BtnClose"); }, 5));
    }
    static std::string UnderThePointer() {
        const auto labels = Part(*PNL_Jackpot::Inst, "Wheel").GetAllBelow<Label>();
        // The pointer is at the top of the wheel, so the label with the greatest height is the one
        // it shows. At least one label must exist, as the result is dereferenced.
        return (*std::ranges::max_element(labels, {},
                                          [](auto& label) { return label->Owner().Position().y; }))
            ->Text();
    }
    static std::string CoinsWon() { return TextOf(*PNL_Jackpot::Inst, "Won/Count"); }
};

// Starting from 13, one star makes 14, one short of an offer. The second win brings 3 more, and
// the counter stops at 15 instead of showing 17.
TEST_F(JackpotTest, IsOfferedOnceTheCounterIsFullAndOnlyMultipliesCoinsThatWereEarned) {
    WinFrom(13);
    game.Wait(300);
    EXPECT_FALSE(CanTap("BtnJackpot"));
    game.Tap("BtnRetry");
    Playtest::WaitUntilDrawingIsPossible(game);

    // Three stars are now worth the same 25 coins that one star has already paid, so this round
    // earns 25 - 25 = 0 and there is nothing to multiply.
    Game::Inst->coinsPerStar[3] = 25;
    WinWith(3);
    game.Tap("BtnJackpot");
    EXPECT_EQ(game.Popup(), "NoCoins");
    EXPECT_EQ(TextOf(*PNL_EOR::Inst, "JackpotCount"), "15/15");
    EXPECT_EQ(PNL_EOR::JackpotStars(), 15) << "it waits for a round with coins";
}

// The prize is the round's 25 coins times the segment, and it replaces the 25 instead of being
// added to them: ×2 pays 50, not 75. The wheel shows 37.5 for ×1.5, but 37 is paid, with the
// fraction dropped.
TEST_F(JackpotTest, TheWheelStopsOnThePrizeThatItPays) {
    const struct {
        float luck;
        const char *segment, *shown;
        int paid;
    } spins[] = {{0.1f, "×1.5", "37.5", 37}, {0.4f, "×2", "50", 50},   {0.6f, "×2", "50", 50},
                 {0.8f, "×3", "75", 75},     {0.9f, "×5", "125", 125}, {0.99f, "×10", "250", 250}};
    for (const auto& spin : spins) {
        SCOPED_TRACE(spin.luck);
        WinFrom(14);
        Spin(spin.luck);
        AwaitWheel();
        EXPECT_EQ(UnderThePointer(), spin.segment);
        EXPECT_EQ(CoinsWon(), spin.shown);
        game.Tap("BtnClose");
        // Gives the coins time to land before the total is read.
        game.Wait(120);
        EXPECT_EQ(Game::TotalCoins(), spin.paid);
        EXPECT_EQ(TextOf(*PNL_EOR::Inst, "CoinsEarned/Count"), fmt::format("+{}", spin.paid));
        EXPECT_EQ(TextOf(*PNL_EOR::Inst, "JackpotCount"), "0/15");
        EXPECT_FALSE(CanTap("BtnJackpot"));
        game.Restart();
        Game::ResetSaveData();
    }
}

// A luck of 0 picks the smallest prize, ×1.5, on the first spin. Skipping the advert leaves that
// result as it is, while watching it to the end spins again, and the same luck then lands on ×2.
TEST_F(JackpotTest, AnAdvertWatchedToTheEndSpinsAgainWithoutTheSmallestPrize) {
    WinFrom(14);
    Spin(0);
    game.Tap("BtnSpin");
    game.Tap("SkipAdvert");
    AwaitWheel();
    EXPECT_EQ(UnderThePointer(), "×1.5");
    for (int again = 0; again < 2; ++again) {
        game.Wait(60);
        game.Tap("BtnSpin");
        game.Tap("CollectAdvertReward");
        game.Wait(30);
        EXPECT_FALSE(CanTap("BtnClose")) << "the wheel is turning";
        AwaitWheel();
        EXPECT_EQ(UnderThePointer(), "×2");
    }
    game.Tap("BtnClose");
    TapThrough();
    // A new spin replaces the earlier prize: the total is 25 * 2 = 50, however many spins came
    // before.
    EXPECT_EQ(Game::TotalCoins(), 50);
}

// The prize is settled as soon as the wheel spins: quitting after 30 frames, with no coin paid
// yet, still gives 25 * 10 = 250 and uses up the counter.
TEST_F(JackpotTest, ThePrizeIsPaidExactlyOnceHoweverItIsLeft) {
    // Quits while it spins, as it closes, with its coins in the air, and after leaving the round as well.
    const std::pair<int, int> backKeysAndFrames[] = {{0, 30}, {1, 0}, {1, 45}, {2, 0}, {2, 60}};
    for (const auto& [backKeys, frames] : backKeysAndFrames) {
        SCOPED_TRACE(fmt::format("{} back keys, {} frames", backKeys, frames));
        WinFrom(14);
        Spin(0.99f);
        // The first back key closes the wheel and the second leaves the round.
        for (int i = 0; i < backKeys; ++i) game.Back();
        game.Wait(frames);
        game.Restart();
        EXPECT_EQ(Game::TotalCoins(), 250);
        EXPECT_EQ(PNL_EOR::JackpotStars(), 0);
        Game::ResetSaveData();
    }
}

}  // namespace
