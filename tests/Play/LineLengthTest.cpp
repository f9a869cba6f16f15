/*
 * Plays the line-drawing minigame through its real pages and checks ratings, coins, the prize bar
 * and which shapes are open. A test goes through the chooser into a shape, makes a guess as a
 * share of the outline's length, then waits for the result and for the payout. Those are separate
 * steps, so a test can leave, restart or kill the game between them. The page and the saved
 * ratings live in singletons that the helpers look up at each call, which keeps them valid when
 * the shape changes.
 */
#include "Engine/Core/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Foundation/UI/Panels/PanelID.h"
#include "Foundation/Utilities/ScreenMath.h"
#include "SideGames/DrawIn/DrawInDefinition.h"
#include "SideGames/DrawIn/PNL_DrawIn.h"
#include "SideGames/DrawIn/PNL_DrawInSelect.h"
#include "Support/RoundFixture.h"
#include "playtest/GuessAndScratch.h"

namespace {

using enum DrawIn::Rating;

class LineLength : public RoundFixture {
protected:
    static PNL_DrawIn& Round() { return *PNL_DrawIn::Inst; }
    static LineRenderer& Line() { return *Part(Round(), "PlayerLine").Get<LineRenderer>(); }
    static DrawInDefinition& Shape() { return *Round().Owner().GetBelow<DrawInDefinition>(); }
    static std::string PageShown() { return TextOf(*PNL_DrawInSelect::Inst, "Range"); }

    void OpenChooser() {
        game.Tap("BtnTapToPlay");
        Settle();
        // The comma puts the wait under the if as well. Starting may lead into a level, which has
        // to be left before the minigame buttons can be reached.
        if (Shows("HUD")) game.Tap("Leave"), Settle();
        if (Shows("AdventCalendar")) game.Tap("CloseCalendar");
        game.Tap("OpenMinigames");
        game.Tap("OpenDrawIn");
        game.Until(PanelID::DrawInSelect);
    }
    void OpenFirstShape() {
        OpenChooser();
        game.Tap("Shape1");
        // Confirms the tutorial popup. Shapes opened later in the same game go straight to the
        // guess, so this helper suits only the first visit.
        game.Tap("PopupConfirmed");
        game.Wait(20);
    }
    /// Up to the frame in which the result appears.
    void Guess(float share) {
        game.Wait(2);
        Playtest::GuessLength(game, share);
        // A failed ASSERT leaves only this helper, not the test that called it, so the failures
        // after it may be mere consequences.
        ASSERT_TRUE(game.WaitFor([] { return Part(Round(), "Result").IsActive(); }, 10));
    }
    void AwaitCoins() {
        ASSERT_TRUE(game.WaitFor([] { return Round().EorFinished(); }, 10));
    }
};

TEST(LineLengthRating, FollowsTheShareOfTheOutline) {
    // With an outline of 10, a length of 5.9 is a share of 0.59 and too short, while 6.1 is
    // already Poor. Perfect reaches to both sides of the full length: 9.96 and 10.04 pass, 10.1 is
    // too long.
    const std::pair<float, DrawIn::Rating> cases[] = {{0, TooShort},    {5.9f, TooShort},  {6.1f, Poor},
                                                      {7.9f, Poor},     {8.9f, Good},      {9.9f, Great},
                                                      {9.96f, Perfect}, {10.04f, Perfect}, {10.1f, TooLong}};
    for (auto [length, rating] : cases) EXPECT_EQ(DrawIn().Rate(length, 10), rating) << length;
}

TEST_F(LineLength, EveryShapeCanBeRatedPerfectFromTheHubAndBack) {
    Screen::SetSize({1024, 768});
    OpenFirstShape();
    float lastLength = 0;
    for (int level = 0; level < 12; ++level) {
        ASSERT_EQ(DrawIn::CurrentLevelIndex(), level);
        // Shapes must come in order of strictly growing outline. Starting from 0 also rules out an
        // empty first one.
        EXPECT_GT(Shape().totalLength, lastLength);
        lastLength = Shape().totalLength;
        game.Wait(2);
        Playtest::GuessLength(game, 1);
        // Position 1 is the free end only while the line is straight, so it is looked at before
        // AwaitCoins lets the line wrap round the outline.
        EXPECT_TRUE(VaskUtils::IsPointOnScreen(*CameraExtension::GetUICamera(),
                                               Line().Owner().ToWorld(Line().Position(1))));
        AwaitCoins();
        EXPECT_EQ(DrawIn::Inst->CurrentStarRating(), static_cast<int>(Perfect)) << level;
        game.Tap("NextShape");
    }
    game.Until(PanelID::DrawInSelect);
    // With all twelve rated there is no unrated shape to open on, so the first page shows. At this
    // window size it holds six shapes.
    EXPECT_EQ(PageShown(), "Levels 1-6");
    for (PanelID earlier : {PanelID::MinigameSelect, PanelID::GameSelect}) {
        game.Wait(30);
        game.Back();
        game.Until(earlier);
    }

    game.Restart();
    EXPECT_EQ(DrawIn::Inst->GetStarRating(11), static_cast<int>(Perfect));
    EXPECT_EQ(DrawIn::PrizeProgress(), 12);
    // Each shape was solved once, at the pay of the top rating. At 50 coins apiece that is 600.
    EXPECT_EQ(Game::TotalCoins(), 12 * DrawIn::Inst->coinsPerStar.back());
    EXPECT_TRUE(PNL_DrawIn::DrawInTutorialShown());
}

TEST_F(LineLength, InATallWindowTheLineGrowsAcrossThePageAndNotIntoTheMargin) {
    Screen::SetSize({720, 1280});
    OpenFirstShape();
    // Half as long again as the outline, to bring the end of the line as near to the margin as a
    // guess is likely to.
    Playtest::GuessLength(game, 1.5f);
    const Camera& camera = *CameraExtension::GetUICamera();
    EXPECT_TRUE(
        camera.PixelRect().Contains(camera.WorldToScreen(Line().Owner().ToWorld(Line().Position(1)))));
}

TEST_F(LineLength, TheLineWrapsTheOutlineAsFarAsItReachesAndATapHurriesIt) {
    OpenFirstShape();
    Playtest::GuessLength(game, 0.7f);
    // Taken while the line is still straight, to show below that wrapping neither stretches nor
    // shortens it.
    const float length = Line().Length();
    game.Wait(20);
    game.Click({600, 300});
    ASSERT_TRUE(Round().EorFinished());
    EXPECT_EQ(Game::TotalCoins(), 10);

    EXPECT_NEAR(Line().Length(), length, 0.001f);
    // The last two positions are left out: at 0.7 of the outline the line stops partway, so its
    // end need not lie on a corner.
    for (int i = 0; i < Line().PositionCount() - 2; ++i)
        EXPECT_LT(glm::distance(Vec2(Line().Position(i)), Shape().verts.at(i)), 0.001f) << i;
}

TEST_F(LineLength, OnlyAnImprovementPaysAndOnlyTheFirstSuccessFillsThePrizeBar) {
    OpenFirstShape();
    DrawIn::Inst->coinsPerStar = {0, 10, 20, 35, 50};
    // The better guess pays only the difference: 0.7 earns 10, then 0.93 earns 25 more to make 35.
    // Repeating 0.93 or falling back to 0.85 adds nothing and leaves the best rating at Great.
    const struct {
        float share;
        DrawIn::Rating best;
        int coins;
    } rounds[] = {{0.7f, Poor, 10}, {0.93f, Great, 35}, {0.93f, Great, 35}, {0.85f, Great, 35}};
    for (const auto& [share, best, coins] : rounds) {
        const int before = Game::TotalCoins();
        Guess(share);
        AwaitCoins();
        EXPECT_EQ(DrawIn::Inst->CurrentStarRating(), static_cast<int>(best));
        EXPECT_EQ(Game::TotalCoins(), coins);
        EXPECT_EQ(Part(Round(), "CoinsEarned").IsActive(), coins > before);
        EXPECT_EQ(DrawIn::PrizeProgress(), 1);
        // The purse is empty only before the first round. There the slider still reads 0 although
        // the progress is 1; later rounds show one of three parts filled.
        EXPECT_FLOAT_EQ(Part(Round(), "PrizeBar").Get<Slider>()->Value(), before == 0 ? 0 : 1 / 3.0f);
        game.Tap("Retry");
    }
}

TEST_F(LineLength, AFailureRestartsByItselfAndRefundsNothing) {
    OpenFirstShape();
    const auto failWith = [&](float share, const char* text, bool offersNext) {
        Guess(share);
        EXPECT_TRUE(Part(Round(), text).IsActive());
        EXPECT_EQ(Part(Round(), "NextShape").IsActive(), offersNext);
        // Nobody taps Retry here: an enabled line of length 0 means that the round has begun again
        // by itself.
        ASSERT_TRUE(game.WaitFor([] { return Line().Enabled() && Line().Length() == 0; }, 3));
    };
    failWith(0.3f, "TooShort", false);
    Guess(0.85f);
    AwaitCoins();
    // Emptying the purse makes a refund or a payment for the next failure visible as a total other
    // than 0.
    Game::SetTotalCoins(0);
    game.Tap("Retry");
    // The earlier Good rating stands, so the next shape is offered even after a failure.
    failWith(1.2f, "TooLong", true);
    EXPECT_EQ(Game::TotalCoins(), 0);
    EXPECT_EQ(DrawIn::Inst->CurrentStarRating(), static_cast<int>(Good));
}

TEST_F(LineLength, LeavingDuringThePayoutStillPaysIt) {
    OpenFirstShape();
    Guess(1);
    game.Back();
    game.Wait(200);
    EXPECT_EQ(Game::TotalCoins(), 50);

    game.Tap("Shape2");
    Guess(1);
    // Stops as soon as the second payout has begun, so that the restart falls into it. The total
    // of 100 shows that the remaining coins were not lost.
    ASSERT_TRUE(game.WaitFor([] { return Game::TotalCoins() > 50; }, 5));
    game.Restart();
    EXPECT_EQ(Game::TotalCoins(), 100);
}

TEST_F(LineLength, AGameKilledWhileTheStarsShowKeepsBothTheRatingAndItsCoins) {
    OpenFirstShape();
    Guess(1);
    game.Wait(10);
    // Had the coins landed already, the test would say nothing about those still owed at the kill.
    ASSERT_EQ(Game::TotalCoins(), 0) << "the coins are still to fly";
    game.Kill();
    game.Restart();
    EXPECT_EQ(DrawIn::Inst->GetStarRating(0), static_cast<int>(Perfect));
    EXPECT_EQ(Game::TotalCoins(), 50);
}

TEST_F(LineLength, ThePressThatClosesTheTutorialOrLeavesDrawsNothing) {
    OpenFirstShape();
    EXPECT_EQ(Line().Length(), 0);
    game.Tap("Back");
    EXPECT_EQ(Line().Length(), 0);
    game.Until(PanelID::DrawInSelect);
}

TEST_F(LineLength, TheChooserOpensOnTheFirstUnratedShapeAndKeepsLaterOnesLocked) {
    // Rated before the chooser opens, because it picks its page on opening. Indices 0 to 9 are
    // Shape1 to Shape10, so Shape11 is the first unrated one and Shape12 stays locked behind it.
    for (int level = 0; level < 10; ++level) DrawIn::Inst->SetStarRating(level, 4);
    OpenChooser();
    EXPECT_EQ(PageShown(), "Levels 11-12");
    EXPECT_FALSE(CanTap("PageUp"));
    const auto preview = [](const char* name) {
        return Part(*PNL_DrawInSelect::Inst, name).GetBelow<DrawInDefinition>();
    };
    // An open but unrated shape shows its outline without the picture; a rated one, such as
    // Shape10 below, shows the picture instead.
    EXPECT_TRUE(preview("Shape11")->lineRenderers[0]->Enabled() && !preview("Shape11")->image->Enabled());
    EXPECT_FALSE(preview("Shape12"));
    game.Tap("Shape12");
    EXPECT_FALSE(Shows("DrawIn"));

    game.Tap("PageDown");
    EXPECT_EQ(PageShown(), "Levels 1-10");
    EXPECT_TRUE(!preview("Shape10")->lineRenderers[0]->Enabled() && preview("Shape10")->image->Enabled());
}

}  // namespace
