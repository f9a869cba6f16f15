/*
 * Checks the random player and the watchdog that judges its runs, then replays faults once found
 * as short fixed scripts. A Driver runs the game and Play feeds it commands, one to a line. Once a
 * script says "watch", a fault surfaces as a Failure thrown while frames pass, so many tests here
 * need no expectation of their own.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Failure.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Ui.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Game/Game.h"
#include "Platform/Log.h"
#include "playtest/Driver.h"
#include "playtest/Monkey/Monkey.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

using Tandrel::Game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Monkey, ItsStepsRepeatItsRun) {
    std::string script, state;
    {
        // The inner block ends this game before the second Driver starts, so the two runs never
        // overlap.
        Driver game;
        Play(game, script = "watch\n");
        // The run is bounded by frames, not moves. Each move is recorded just as it was played, so
        // the script holds all that the second game needs.
        for (Monkey monkey(game, 5); game.Frames() < 3000;) {
            const std::string move = monkey.NextMove();
            Play(game, move);
            script += move + "\n";
        }
        state = game.State();
    }
    Driver again;
    Play(again, script);
    EXPECT_EQ(again.State(), state);
}

TEST(Watchdog, NamesWhatIsWrong) {
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { Log::Error("on purpose"); }, "an error was logged"},
        {[] { PanelManager::Instance->EnableScreen(PanelID::Settings); }, "two pages are open"},
        {[] { PanelManager::Instance->SwitchToScreen(PanelID::HUD, PanelID::Settings); }, "behind a menu"},
        {[] { Time::SetScale(0); }, "time is frozen"},
        {[] { Game::SetTotalCoins(-1); }, "negative"},
        {[] { Game::Inst->RemoveCurrentLevel(); }, "cannot be played"},
        {[] {
             for (int i = 0; i < 2000; ++i) Object::Create("Litter");
         },
         "pile up"},
    };
    for (const auto& [spoil, fault] : cases) {
        // A new game for each case keeps one fault from hiding the next. It is spoiled only after
        // the HUD is reached, so the way there cannot set off the watchdog.
        Driver game;
        Play(game, "watch \n tap BtnTapToPlay \n until HUD");
        spoil();
        EXPECT_THAT([&] { game.Wait(2000); }, ThrowsMessage<Failure>(HasSubstr(fault)));
    }
}

/// What the monkey has found. The watchdog fails each of these when the fault is back.
class Mischief : public testing::Test {
protected:
    // The member game is constructed before this body runs, so Game::Inst can be used here.
    Mischief() { Game::Inst->SetStarRating(0, 0, 0, 3); }
    // The closing 120 frames let a fault that shows late still fail this test. This name hides the
    // free function, hence the qualified call.
    void Play(std::string_view script) { Playtest::Play(game, fmt::format("watch\n{}\nwait 120", script)); }
    /// Without waiting for the press to take effect.
    void Click(const std::string& name) {
        const auto buttons = Ui::PressableButtons();
        const auto found = std::ranges::find(buttons, name, &Ui::PressableButton::name);
        ASSERT_NE(found, buttons.end()) << name;
        game.Click(found->screenPoint);
    }

    Driver game;
};

TEST_F(Mischief, TheBackKeyCallsOffAPressThatIsUnderWay) {
    Play("hub \n tap OpenMinigames");
    Click("OpenDrawIn");
    Play("back");
    EXPECT_THAT(game.Screens(), ElementsAre("Nav", "Currency", "GameSelect"));
}

TEST_F(Mischief, AScreenThatClosesCallsOffAPressInItsLastFrame) {
    // The frame in which the press takes effect is not fixed here, so each delay from 0 to 14 is
    // tried. Once the hub has closed there is no press left to call off, and the pass is skipped.
    for (int frames = 0; frames < 15; ++frames) {
        Play("hub");
        Click("OpenMinigames");
        game.Wait(frames);
        if (!PanelManager::Instance->IsScreenShown(PanelID::GameSelect)) continue;
        PanelManager::Instance->SwitchToScreen(PanelID::GameSelect, PanelID::Settings);
        Play("until Settings");
    }
}

TEST_F(Mischief, TheCalendarClosesWithTheHub) {
    Play("hub \n tap OpenCalendar \n until AdventCalendar");
    PanelManager::Instance->SwitchToScreen(PanelID::GameSelect, PanelID::SeasonSelect);
    Play("until SeasonSelect");
}

TEST_F(Mischief, ACarouselLeftWhileItGlidesChoosesNothingMore) {
    Play("hub \n tap OpenSeasons");
    // The free function adds no wait, so the season is read right after leaving, before a leftover
    // glide could change it.
    Playtest::Play(game, "press 0.6 0.5 \n move 0.55 0.5 \n move 0.5 0.5 \n release \n back");
    const int season = Game::CurrentSeasonIndex();
    Play("until GameSelect");
    EXPECT_EQ(Game::CurrentSeasonIndex(), season);
}

TEST_F(Mischief, ATallWindowShowsAllThatATabletDoes) {
    Play("resize 1024x768 \n hub");
    const auto buttons = game.Buttons();
    Play("resize 700x1000");
    EXPECT_EQ(game.Buttons(), buttons);
    // This drag runs along the edge of the tall window, outside the page, and so must use up no
    // lead.
    Play("choose 0 0 0 \n drag 0.2 0.05 0.6 0.1");
    EXPECT_EQ(Game::LeadLeft(), Game::MaxLead()) << "nothing is drawn in the margin";
    Play("win");
}

}  // namespace
}  // namespace Playtest
