/*
 * Checks the screen shown during a level: its lead gauge, star markers, tools, hint button, eraser
 * tutorial and ticket row. The tests open a level through the round fixture, then draw, tap or set
 * the lead directly, and read positions, alphas and animator states from the live HUD. Several of
 * them act in the middle of a fade or a tutorial, so the number of frames waited before a step is
 * part of what is tested.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UiRect.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Panels/PanelID.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Screens/EndOfRound/PNL_EOR.h"
#include "Screens/InLevel/PNL_HUD.h"
#include "Support/RoundFixture.h"

namespace {

class HudTest : public RoundFixture {
protected:
    static Object& Hud(const std::string& path) { return Part(*PNL_HUD::Inst, path); }
    static std::string StateOf(const std::string& path) {
        return std::string(Hud(path).Get<Animator>()->State().name);
    }
    // Joins both states so that one comparison covers the pair. "On Off" means that marker 2 is
    // still lit and marker 3 has lost its star.
    static std::string Markers() { return StateOf("Marker2") + " " + StateOf("Marker3"); }
    static Object& TutorialEraser() { return DrawingManager::Inst->ftueEraserInstance->Owner(); }

    /// Plays up to the moment at which the tutorial asks for the eraser, with a line lying ahead at x = 1.
    void ReachEraserTutorial() {
        Open("{use: Props/EraserHint, at: [-3, -1]}", "showTutorialHint: true");
        // The line lies at y = -1.8, where the rub in the tutorial test, from -1.5 down to -2.1 at
        // x = 1, crosses it.
        Draw({{0.5f, -1.8f}, {1.5f, -1.8f}});
        ASSERT_TRUE(game.WaitFor(PNL_HUD::EraserFtueActive, 5));
    }
};

TEST_F(HudTest, TheGaugeFallsPastItsMarkersAndARestartRefillsIt) {
    Open();
    EXPECT_EQ(TextOf(*PNL_HUD::Inst, "LevelTitle"), "Level 1");
    const Slider& gauge = *Hud("LeadGauge").Get<Slider>();
    // Each marker's star stands where the fill ends at the moment when that star is lost.
    for (const auto& [marker, leadLeft] :
         {std::pair("Marker3/Star", 8.0f), std::pair("Marker2/Star", 4.0f)}) {
        Game::SetLeadLeft(leadLeft);
        EXPECT_NEAR(Hud(marker).Position().x, Hud("Track/Fill").Get<UiRect>()->WorldCorners()[2].x, 0.01f);
    }
    Game::ResetLead(0, /*fullReset=*/true);
    EXPECT_EQ(Markers(), "On On");

    // A full gauge is 12, and this line is 5 long, which leaves 7: below the 8 of marker 3 but
    // above the 4 of marker 2. The next line takes 4 more and leaves 3, below both.
    Draw({{-2, 1}, {3, 1}});
    EXPECT_NEAR(gauge.Value(), 7.0f / 12, 0.02f);
    EXPECT_EQ(Markers(), "On Off");
    Draw({{-1, 1.5f}, {3, 1.5f}});
    EXPECT_EQ(Markers(), "Off Off");

    // The eraser is chosen before the restart, so that the checks can show the pencil being
    // selected again.
    game.Tap("BtnSetErasing");
    game.Tap("ResetLevel");
    AwaitRestart();
    EXPECT_EQ(gauge.Value(), 1);
    EXPECT_EQ(Markers(), "On On");
    EXPECT_EQ(StateOf("Draw"), "PressedState");
    EXPECT_EQ(StateOf("Erase"), "OnIdle");

    Game::SetLeadLeft(1);
    EXPECT_EQ(Markers(), "Off Off") << "both stars lost in one frame";
}

TEST_F(HudTest, TheWayToTheNextLevelShowsNothingOfTheLastOne) {
    OpenQuickLevel();
    WinWith(3);
    TapToEnd();
    // Keeps hold of the won level while the game moves on. The handle turns false once that level
    // is gone, so the loop checks each frame until then.
    const Handle<LevelSegment> last = Game::CurrentLevelSegment;
    ASSERT_TRUE(PNL_EOR::Inst->Owner().IsActive());
    for (; last; game.Wait()) {
        if (PNL_EOR::Inst->Owner().IsActive()) {
            ASSERT_EQ(PNL_EOR::Inst->Get<CanvasGroup>()->alpha, 1) << "the won level shows through";
        }
        ASSERT_EQ(Hud("Content").Get<CanvasGroup>()->alpha, 0) << "with the last level's title";
    }
    game.Until(PanelID::HUD);
    EXPECT_EQ(Hud("Content").Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(TextOf(*PNL_HUD::Inst, "LevelTitle"), "Level 2");
}

TEST_F(HudTest, TheHintButtonCallsAfterADeathAndWorksOnce) {
    Open("{name: --Hints--, children: [{use: Props/HintLine, points: [[0, 0], [1, 0]]}]}");
    EXPECT_EQ(StateOf("Hint"), "OnIdle");
    Start();
    EXPECT_FALSE(CanTap("BtnHint"));
    game.Tap("ResetLevel");
    ASSERT_TRUE(game.WaitFor([] { return !Level().PlayBegun(); }, 5));
    // Calls the handler directly at a moment when the level is already reset but still faded, and
    // the hint must not be spent.
    PNL_HUD::Inst->BtnHint();
    EXPECT_FALSE(Level().HintUsed()) << "the fade is still running";
    AwaitRestart();
    EXPECT_EQ(StateOf("Hint"), "Notification");

    game.Tap("BtnHint");
    EXPECT_TRUE(Level().HintEnabled());
    EXPECT_TRUE(Game::Paused());
    EXPECT_FALSE(CanTap("BtnHint"));
}

TEST_F(HudTest, TheEraserTutorialStopsTimeUntilTheEraserIsTakenAndEndsWithARub) {
    ReachEraserTutorial();
    // Waiting counts frames, so it works although the time scale is 0.
    game.Wait(10);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_GT(Hud("Erase").LocalScale().x, 1);
    EXPECT_TRUE(Fader::Inst->Owner().IsActive());

    game.Tap("BtnSetErasing");
    game.Wait(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Hud("Erase").LocalScale(), Vec3(1));
    EXPECT_TRUE(TutorialEraser().IsActive());
    // Time runs again, but the game stays paused until the line is rubbed out.
    EXPECT_TRUE(Game::Paused());

    Playtest::Stroke(game, {{1, -1.5f}, {1, -2.1f}});
    game.Wait(2);
    EXPECT_FALSE(TutorialEraser().IsActive());
    EXPECT_FALSE(Game::Paused());
}

TEST_F(HudTest, LeavingOrRestartingDuringTheTutorialSetsTimeGoingAgain) {
    for (const char* button : {"Restart", "ResetLevel"}) {
        SCOPED_TRACE(button);
        ReachEraserTutorial();
        game.Tap(button);
        game.Wait(120);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Hud("Erase").LocalScale(), Vec3(1));
        EXPECT_FALSE(PNL_HUD::EraserFtueActive() || Game::Paused() || Fader::Inst->Owner().IsActive());
    }
}

TEST_F(HudTest, LeavingAtAnyMomentOfADeathEndsInTheHubAndStaysThere) {
    // Frames between the death and the Back key, from the same moment to well into the restart.
    for (const int frames : {0, 20, 45, 70, 95}) {
        SCOPED_TRACE(frames);
        Open();
        Start();
        game.Tap("ResetLevel");
        game.Wait(frames);
        game.Back();
        Settle();
        EXPECT_EQ(game.Screens().size(), 3u);
        EXPECT_TRUE(Shows("GameSelect") && Shows("Nav") && Shows("Currency"));
        EXPECT_FALSE(Game::CurrentLevelSegment || Fader::Inst->Owner().IsActive());
    }
}

TEST_F(HudTest, ATicketFliesToTheFirstEmptyPlaceInTheRow) {
    Game::SetLuckyTickets(1);
    Open();
    const auto row = [] {
        std::string tokens;
        for (const auto& token : Hud("Tickets").Children()) tokens += token->Name() + " ";
        return tokens;
    };
    EXPECT_EQ(row(), "Held Missing Missing ");
    EXPECT_EQ(PNL_HUD::Inst->GetFlyoutWorldDestination(), Hud("Tickets").Child(1)->Position());

    // The flight starts before the ticket is added. The row keeps its empty place until the flight
    // has landed.
    PNL_HUD::Inst->ScratchieFlyout({0, 0, 0});
    Game::AddLuckyTickets(1);
    EXPECT_EQ(row(), "Held Missing Missing ");
    game.Wait(60);
    EXPECT_EQ(row(), "Held Held Missing ");

    Game::SetLuckyTickets(4);
    PNL_HUD::Inst->UpdateTicketDisplay();
    // With four tickets the row grows past its three places. No empty one is left, so the
    // destination is the row itself.
    EXPECT_EQ(row(), "Held Held Held Held ");
    EXPECT_EQ(PNL_HUD::Inst->GetFlyoutWorldDestination(), Hud("Tickets").Position());
}

}  // namespace
