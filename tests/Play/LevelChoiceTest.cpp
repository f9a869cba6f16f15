/*
 * Walks through the screens on which a player picks a season, a sketchbook, a level or a daily
 * challenge, and checks what they show, unlock and remember. The main fixture starts from a hub
 * with one level won and drives the shipped campaign by short scripts; a second one writes its own
 * settings for the season carousel. Unlocks and automatic steps lock scrolling for a while, so
 * tests either wait for the lock to end or look at the screen while it holds.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Content.h"
#include "Engine/Core/Input.h"
#include "Engine/UI/Label.h"
#include "Foundation/UI/Panels/PanelID.h"
#include "Foundation/Utilities/DateTime.h"
#include "Game/DailyChallenges.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Game.h"
#include "Screens/Hub/PNL_Nav.h"
#include "Screens/Hub/PNL_Popups.h"
#include "Screens/LevelChoice/PNL_DailyChallenges.h"
#include "Screens/LevelChoice/PNL_LevelSelect.h"
#include "Screens/LevelChoice/PNL_SeasonSelect.h"
#include "Screens/LevelChoice/PNL_SketchbookSelect.h"
#include "Screens/LevelChoice/UI_LevelButton_Challenge.h"
#include "Support/LevelFixture.h"
#include "playtest/Campaign.h"
#include "playtest/Script.h"

namespace {

using Tandrel::Game;
using Names = std::vector<std::string>;

/// The whole game at its hub, with the first level won. Numbers come from the campaign as it is shipped.
class LevelChoice : public testing::Test {
protected:
    // The win gives three stars, which later tests count on. The script can run here because game,
    // being a member, is built before the constructor's body.
    LevelChoice() { Play("tap BtnTapToPlay; win; playon BtnNextLevel; hub"); }
    ~LevelChoice() override { EXPECT_EQ(game.Errors(), 0); }

    /// Steps separated by semicolons, and then time for screens and carousels to come to rest.
    void Play(std::string script) {
        std::ranges::replace(script, ';', '\n');
        Playtest::Play(game, script);
        // Tests that need to see the moment just after a tap call Playtest::Play directly, since
        // these 40 frames would let it pass.
        game.Wait(40);
    }
    void OpenSketchbooks() { Play("tap OpenSeasons; wait 30; tap Season0"); }
    bool CanTap(const std::string& name) const { return std::ranges::count(game.Buttons(), name) > 0; }
    void AwaitScrolling() {
        ASSERT_TRUE(game.WaitFor([] { return !Books().ScrollLocked(); }, 20));
    }
    /// The screens shown, without the two bars.
    Names Pages() const {
        Names pages = game.Screens();
        std::erase_if(pages, [](const std::string& name) { return name == "Nav" || name == "Currency"; });
        return pages;
    }

    static PNL_SketchbookSelect& Books() { return *PNL_SketchbookSelect::Inst; }
    // Returns the game's own definition and not a copy, so tests can change its levels and star
    // requirements.
    static SketchbookDefinition& Book(int index) {
        return *Game::Inst->seasonDefinitions[0]->sketchbookDefinitions.at(index);
    }
    static void RateAll(int book) {
        for (int level = 0; level < Book(book).LevelCount(); ++level)
            Game::Inst->SetStarRating(0, book, level, 3);
    }
    // Tells how the cover looks, which can lag behind the Unlocked flag: "Locked" before the
    // unlock is played, "Unlock" while it plays and "Unlocked" afterwards.
    static std::string Look(int book) {
        return std::string(
            Books().Owner().Find(fmt::format("Sketchbook{}/Body", book))->Get<Animator>()->State().name);
    }
    static std::string Text(const Component& screen, const std::string& path) {
        return screen.Owner().Find(path)->Get<Label>()->Text();
    }

    Playtest::Driver game;
};

TEST_F(LevelChoice, EachScreenLeadsOnAndBackAlone) {
    // Each row starts on the page where the row before it ended, so the order matters and the
    // first wrong page ends the test.
    const std::pair<const char*, const char*> route[] = {
        {"tap OpenSeasons", "SeasonSelect"},
        {"tap BtnSettings", "Settings"},
        {"back", "SeasonSelect"},
        {"tap Season0", "SketchbookSelect"},
        {"tap Sketchbook0", "LevelSelect"},
        {"tap Level1; until HUD; win; playon BtnNextLevel; back", "LevelSelect"},
        {"back", "SketchbookSelect"},
        {"back", "SeasonSelect"},
        {"back", "GameSelect"},
        {"tap OpenDailyChallenges", "DailyChallenges"},
        {"back", "GameSelect"},
        {"tap OpenSeasons; tap Season0; tap BtnHome", "GameSelect"}};
    for (const auto& [steps, page] : route) {
        Play(steps);
        ASSERT_EQ(Pages(), Names{page}) << steps;
    }
    EXPECT_EQ(Game::Inst->GetStarRating(0, 0, 1), 3);
}

TEST_F(LevelChoice, TheSeasonInTheMiddleIsCurrentAndComingSoonIsNever) {
    Play("tap OpenSeasons");
    const PNL_SeasonSelect& seasons = *PNL_SeasonSelect::Inst;
    const int count = seasons.DisplaySeasonCount();
    EXPECT_FALSE(CanTap("Previous"));
    Play("tap Season1");
    EXPECT_EQ(Pages(), Names{"SeasonSelect"});
    EXPECT_EQ(Game::CurrentSeasonIndex(), 1);

    // As many drags as there are seasons are enough to reach the coming-soon card, which stands at
    // index count, one past the last season.
    for (int i = 0; i < count; ++i) Play("drag 0.8 0.4 0.3 0.4; wait 40");
    Play(fmt::format("tap Season{}", count));
    EXPECT_EQ(Pages(), Names{"SeasonSelect"});
    // The coming-soon card is in the middle, but the current index stays on the last season. That
    // is why the first Previous still gives count - 1 and the second count - 2.
    EXPECT_EQ(seasons.CurrentDisplayIndex(), count - 1);
    Play("tap Previous");
    EXPECT_EQ(seasons.CurrentDisplayIndex(), count - 1) << "a step back from there skips no season";
    Play("tap Previous");
    EXPECT_EQ(seasons.CurrentDisplayIndex(), count - 2);
    Play("tap Next");

    // Once the limited season is over, its card gives way to the one coming-soon card.
    game.clock.utcNow += 10 * 365 * 86400.0;
    Play("hub; tap OpenSeasons");
    EXPECT_EQ(seasons.DisplaySeasonCount(), count - 1);
    EXPECT_TRUE(Game::Inst->CurrentSeason().IsVisible());
    EXPECT_FALSE(seasons.Owner().Find(fmt::format("Season{}", count))->ActiveSelf());
}

TEST_F(LevelChoice, StarsWonInPlayUnlockASketchbookOnceAndForAll) {
    Play("tap BtnOpenCurrentLevel");
    Playtest::PlayOn(game, [] { return Book(1).Unlocked; });
    Play("hub");
    OpenSketchbooks();
    EXPECT_TRUE(Books().ScrollLocked());
    EXPECT_TRUE(game.WaitFor([] { return Look(1) == "Unlock"; }, 5));
    // Back has no effect while the unlock holds the screen.
    Play("back");
    EXPECT_EQ(Pages(), Names{"SketchbookSelect"});
    AwaitScrolling();
    EXPECT_EQ(Look(1), "Unlocked");
    // Numbers run on from the first book: with 8 levels in each, the text is 9-16.
    EXPECT_EQ(Text(Books(), "Sketchbook1/Range"),
              fmt::format("{}-{}", Book(0).LevelCount() + 1, Book(0).LevelCount() + Book(1).LevelCount()));

    // The unlock counts as shown even after a restart, so the cover opens at once and scrolling is
    // free.
    Play("restart; hub");
    OpenSketchbooks();
    EXPECT_FALSE(Books().ScrollLocked());
    EXPECT_EQ(Look(1), "Unlocked");
}

TEST_F(LevelChoice, OnlyAnAdvertWatchedToItsEndUnlocksASketchbook) {
    OpenSketchbooks();
    // The first tap brings the card to the middle, and the second one asks for the unlock.
    // Scrolling has to be free again in between.
    Play("tap Sketchbook1");
    EXPECT_TRUE(Books().ScrollLocked());
    AwaitScrolling();
    Play("tap Sketchbook1; popup SketchbookLocked");
    EXPECT_EQ(Text(*PNL_Popups::Inst, "StarsNeeded"), std::to_string(Book(1).starsRequired - 3));

    Play("tap UnlockByAdvert; tap SkipAdvert");
    EXPECT_FALSE(Book(1).Unlocked);
    EXPECT_EQ(Look(1), "Locked");

    Play("tap Sketchbook1; tap UnlockByAdvert; tap CollectAdvertReward");
    EXPECT_TRUE(game.WaitFor([] { return Look(1) == "Unlock"; }, 5));
    AwaitScrolling();
    Play("tap Sketchbook1");
    EXPECT_EQ(Text(*PNL_LevelSelect::Inst, "Level0/Number"), std::to_string(Book(0).LevelCount() + 1));
    Play("tap Level0; until HUD");
    // Compared by address, so an equal level from another book would not pass.
    EXPECT_EQ(Game::Inst->CurrentLevelData(), &Book(1).levelPaths.at(0));

    Play("restart");
    EXPECT_TRUE(Book(1).Unlocked);
    EXPECT_FALSE(Book(2).Unlocked);
}

TEST_F(LevelChoice, LeavingDuringAnUnlockFreesTheBarAndKeepsTheUnlocksForLater) {
    RateAll(0);
    RateAll(1);
    // The stars have already opened the sketchbook in the data. Its cover still looks locked until
    // its own unlock has been played, after that of sketchbook 1.
    ASSERT_TRUE(Book(2).Unlocked);
    OpenSketchbooks();
    ASSERT_TRUE(Books().ScrollLocked());
    // Leaves while the unlock is running. The tap on the settings shows that the bar was not left
    // locked.
    Play("tap BtnHome; until GameSelect; wait 30; tap BtnSettings");
    EXPECT_EQ(Pages(), Names{"Settings"});

    Play("hub");
    OpenSketchbooks();
    EXPECT_TRUE(game.WaitFor([] { return Look(1) == "Unlock"; }, 5));
    EXPECT_EQ(Look(2), "Locked");
    AwaitScrolling();
    EXPECT_EQ(Look(2), "Unlocked");

    // The card in the middle opens at the first tap.
    Play("wait 30; click 0.5 0.4");
    EXPECT_EQ(Pages(), Names{"LevelSelect"});
}

TEST_F(LevelChoice, TheGridOpensAtTheFirstLevelWithoutStarsAndPagesToFitTheWindow) {
    std::vector<LevelData>& levels = Book(0).levelPaths;
    levels.resize(13, levels[0]);
    // Keeps the other two sketchbooks locked, since the eight levels give far fewer than 100
    // stars. An unlock played on opening would hold up the taps below.
    Book(1).starsRequired = Book(2).starsRequired = 100;
    for (int level = 0; level < 8; ++level) Game::Inst->SetStarRating(0, 0, level, 2);
    const auto shown = [] {
        std::string numbers;
        for (const auto& card : PNL_LevelSelect::Inst->Owner().GetAllBelow<UI_LevelButton>())
            numbers += Text(*card, "Number") + " ";
        return numbers;
    };

    OpenSketchbooks();
    Play("tap Sketchbook0");
    // A page holds six cards. Eight levels have stars, so the first without is index 8, on the
    // second page: 7 to 12. The last page has number 13 alone.
    EXPECT_EQ(shown(), "7 8 9 10 11 12 ");
    const Object& grid = PNL_LevelSelect::Inst->Owner();
    EXPECT_TRUE(grid.Find("Level1/Fill1")->IsActive());
    EXPECT_FALSE(grid.Find("Level1/Fill2")->IsActive());
    Play("tap PageUp");
    EXPECT_EQ(shown(), "13 ");
    EXPECT_FALSE(CanTap("PageUp"));
    Play("tap PageDown; wait 30; tap PageDown");
    EXPECT_FALSE(CanTap("PageDown"));

    Screen::SetSize({1024, 768});
    game.Wait(2);
    // The smaller window has room for four cards, and the first page stays the one shown.
    EXPECT_EQ(shown(), "1 2 3 4 ");
}

TEST_F(LevelChoice, NextBookPausesStepsAndLetsGoAgain) {
    OpenSketchbooks();
    // The third call is made on the last sketchbook. The index stays at 2, but the bar is still
    // locked and freed again.
    for (const int book : {1, 2, 2}) {
        Books().NextBook(false);
        EXPECT_TRUE(PNL_Nav::Inst->SliderDisabled());
        AwaitScrolling();
        EXPECT_EQ(Game::Inst->CurrentSketchbookIndex(), book);
    }
}

TEST_F(LevelChoice, ASketchbookWithEveryLevelWonOffersTheNextOne) {
    OpenSketchbooks();
    EXPECT_FALSE(CanTap("NextBook"));
    RateAll(1);
    RateAll(2);
    // The screen is left and opened again so that it takes the new stars into account.
    Play("back; tap Season0");
    AwaitScrolling();  // the sketchbooks that the stars have opened play their unlocks first
    EXPECT_FALSE(CanTap("NextBook")) << "the first sketchbook still has levels to win";

    Play("tap Next");
    AwaitScrolling();
    game.Wait(30);
    ASSERT_TRUE(CanTap("NextBook"));
    // Played without the extra wait, to catch the pause before the step: the bar is locked and the
    // index is still 1.
    Playtest::Play(game, "tap NextBook");
    EXPECT_TRUE(PNL_Nav::Inst->SliderDisabled());
    EXPECT_EQ(Game::Inst->CurrentSketchbookIndex(), 1);
    AwaitScrolling();
    game.Wait(30);
    EXPECT_EQ(Game::Inst->CurrentSketchbookIndex(), 2);
    EXPECT_FALSE(CanTap("NextBook")) << "the last sketchbook has none after it";
}

TEST_F(LevelChoice, ASeasonWithEveryLevelWonOffersTheNextOne) {
    Play("tap OpenSeasons");
    EXPECT_FALSE(CanTap("NextSeason"));
    for (int book = 0; book < Game::Inst->seasonDefinitions[0]->SketchbookCount(); ++book) RateAll(book);
    Play("back; tap OpenSeasons");
    ASSERT_TRUE(CanTap("NextSeason"));

    Playtest::Play(game, "tap NextSeason");
    // One frame later the button is gone, but the season changes only after the pause.
    game.Wait();
    EXPECT_TRUE(PNL_Nav::Inst->SliderDisabled());
    EXPECT_FALSE(CanTap("NextSeason"));
    EXPECT_EQ(Game::CurrentSeasonIndex(), 0);
    Play("wait 30");
    EXPECT_EQ(Game::CurrentSeasonIndex(), 1);
    EXPECT_FALSE(CanTap("NextSeason")) << "the next season has levels to win";
    Play("tap Season1");
    EXPECT_EQ(Pages(), Names{"SketchbookSelect"});
}

TEST_F(LevelChoice, TheLimitedSeasonsBadgeBringsItsCardToTheMiddleWhileItLasts) {
    Play("tap OpenSeasons; tap FocusLimitedSeason");
    const SeasonDefinition& season = Game::Inst->CurrentSeason();
    EXPECT_TRUE(season.IsLimitedTime());
    EXPECT_EQ(
        PNL_SeasonSelect::Inst->GetSeasonAtDisplayIndex(PNL_SeasonSelect::Inst->CurrentDisplayIndex()).Get(),
        &season);
    Play("tap Season2");
    EXPECT_EQ(Pages(), Names{"SketchbookSelect"});

    game.clock.utcNow += 10 * 365 * 86400.0;
    Play("hub; tap OpenSeasons");
    EXPECT_FALSE(CanTap("FocusLimitedSeason"));
}

TEST_F(LevelChoice, TheSeasonsShownAgainGlideFromWhereTheyWereLeftToTheSeasonPlayMovedTo) {
    const PNL_SeasonSelect& seasons = *PNL_SeasonSelect::Inst;
    Play("tap OpenSeasons; hub; tap LimitedSeasonButton; tap PlaySeason");
    ASSERT_EQ(Pages(), Names{"SketchbookSelect"});
    const int limited = Game::CurrentSeasonIndex();
    ASSERT_NE(limited, 0);

    // The card in the middle is at its full size.
    const auto middle = [&seasons] {
        // The count includes the coming-soon card, hence <=. During a glide no card may be at full
        // size, and the result is then -1.
        for (int card = 0; card <= seasons.DisplaySeasonCount(); ++card)
            if (seasons.Owner().Find(fmt::format("Season{}", card))->LocalScale().x > 0.99f) return card;
        return -1;
    };
    Playtest::Play(game, "back");
    // Two frames are few enough to see the cards before the glide begins.
    game.Wait(2);
    EXPECT_EQ(middle(), 0) << "the cards open where the player left them";
    EXPECT_EQ(Game::CurrentSeasonIndex(), limited) << "and that does not choose the season again";
    Play("wait 30");
    EXPECT_EQ(seasons.DisplayIndexToGameIndex(middle()), limited);
    EXPECT_EQ(Game::CurrentSeasonIndex(), limited);

    Play("tap Season1; back");
    EXPECT_EQ(Game::CurrentSeasonIndex(), 1) << "a glide the player makes is kept";
}

TEST_F(LevelChoice, ALockedLevelOfTheGridOffersTheAdvertInPlaceOfPlay) {
    OpenSketchbooks();
    Play("tap Sketchbook0");
    Book(0).levelPaths.at(1).Unlocked = false;
    // The flag was changed behind the screen, so the cards have to be refreshed. The handler is
    // then called directly, to show that a locked card starts no level even so.
    PNL_LevelSelect::Inst->UpdateLevels();
    PNL_LevelSelect::Inst->Owner().Find("Level1")->Get<UI_LevelButton>()->BtnPlayLevel();
    EXPECT_EQ(Pages(), Names{"LevelSelect"});

    Play("tap BtnUnlock; tap CollectAdvertReward");
    EXPECT_FALSE(CanTap("BtnUnlock"));
    Play("tap Level1; until HUD");
}

TEST_F(LevelChoice, AChallengeIsPlayedAndTheListMovesOnAtMidnight) {
    const DailyChallenges& challenges = *DailyChallenges::Inst;
    const PNL_DailyChallenges& list = *PNL_DailyChallenges::Inst;
    const auto setTime = [this](int hour, int minute, int second) {
        // Half a second is taken off so that the frame that follows cannot tip a count over. For
        // 15:04:05 the time left is 8:55:55.5 less one frame, shown as 8:55:55; without the half
        // it would drop to 54.
        game.clock.utcNow =
            DateTime::FromCalendar({2026, 12, 20, hour, minute, second}).ToUnixSeconds() - 0.5;
        game.Wait();
    };
    const auto timeLeft = [&](int card) {
        return Text(list.CurrentButtons()[card], "Amount") + " " + Text(list.CurrentButtons()[card], "Unit");
    };

    setTime(15, 0, 0);
    Play("tap OpenDailyChallenges");
    setTime(15, 4, 5);
    EXPECT_EQ(Text(list, "Countdown"), "8:55:55");
    EXPECT_EQ(timeLeft(0), "8 HOURS LEFT");
    EXPECT_EQ(timeLeft(1), "1 DAYS LEFT");

    // Remembers the level and not the card, because the same challenge moves from card 1 to card 0
    // at midnight.
    const int tomorrows = list.CurrentButtons()[1].LevelIndex;
    Play("tap Next; wait 30; tap Challenge1; until HUD");
    EXPECT_EQ(Game::Inst->CurrentLevelData(), &challenges.levelData.at(tomorrows));
    Play("win; playon BtnNextLevel; back");
    EXPECT_EQ(Pages(), Names{"DailyChallenges"});
    // These are the stars of the first level; those of the challenge are not added to the total.
    EXPECT_EQ(Game::TotalStars(), 3);
    EXPECT_TRUE(list.Owner().Find("Challenge1/Fill2")->IsActive());

    setTime(23, 59, 1);
    EXPECT_EQ(timeLeft(0), "59 SECONDS LEFT");
    // 61 seconds at 60 frames each, with 59.5 left until midnight. The new first card then has 1.5
    // seconds less than a day, which is shown as 23 hours.
    game.Wait(61 * 60);
    EXPECT_EQ(list.CurrentButtons().Count(), challenges.daysToShow);
    EXPECT_EQ(list.CurrentButtons()[0].LevelIndex, tomorrows);
    EXPECT_EQ(timeLeft(0), "23 HOURS LEFT");
    EXPECT_TRUE(list.Owner().Find("Challenge0/Fill2")->IsActive());
}

/// The season carousel with settings that the shipped screen leaves out.
class AuthoredSeasons : public LevelFixture {
protected:
    void Author(const std::string& settings) {
        // The shipped screen is copied under another name first, because the next file takes its
        // path and builds on the copy by use. The restart makes the game load both, and the star
        // opens the way to the hub.
        Write("ShippedSeasons.yaml", Content::ReadFile("Screens/SeasonSelect", ".yaml"));
        Write("Screens/SeasonSelect.yaml", "use: ShippedSeasons\n" + settings);
        Game::Inst->SetStarRating(0, 0, 0, 1);
        game.Restart();
    }
    void OpenSeasons() { Playtest::Play(game, "hub\ntap OpenSeasons\nwait 60"); }
    static PNL_SeasonSelect& Seasons() { return *PNL_SeasonSelect::Inst; }
};

TEST_F(AuthoredSeasons, ForcedSeasonsComeFirstAndTheHighlightIsOpenedOnOnce) {
    // This season is not in the game's list, so the order passes over it. Season2, with game index
    // 1, comes first, and the season with index 0 follows at display index 1.
    Write("Stray.yaml", "seasonID: stray");
    Author(R"(
PNL_SeasonSelect:
  displayOrderOverride: [Stray, Definitions/Seasons/Season2]
  specialHighlightSeason: Definitions/Seasons/Season2)");
    OpenSeasons();
    EXPECT_EQ(Seasons().DisplayIndexToGameIndex(0), 1);
    EXPECT_EQ(Seasons().GameIndexToDisplayIndex(0), 1);
    EXPECT_EQ(Seasons().CurrentDisplayIndex(), 0);
    EXPECT_EQ(Game::CurrentSeasonIndex(), 1);

    // NextSeason starts the pause before a step, and BtnNext is pressed within it. One step is
    // made, from display index 0 to 1.
    Seasons().NextSeason();
    Seasons().BtnNext();
    EXPECT_EQ(Game::CurrentSeasonIndex(), 1) << "it is locked during the pause";
    game.Wait(90);
    EXPECT_FALSE(Seasons().ScrollLocked());
    // Opened a second time, the screen stays on season 0; the highlight would have brought back
    // index 1.
    OpenSeasons();
    EXPECT_EQ(Game::CurrentSeasonIndex(), 0);
}

TEST_F(AuthoredSeasons, AFocusAskedForOnOpeningWaitsForTheCards) {
    // The call comes from the panel's own opening event, before the cards are in place. The
    // request has to be kept until then, or season 0 would stay current.
    Author("Panel: {onTransitionOn: PNL_SeasonSelect.FocusOnSeason(Definitions/Seasons/Season2)}");
    OpenSeasons();
    EXPECT_EQ(Game::CurrentSeasonIndex(), 1);
    Seasons().OpenCurrentSeason();
    game.Until(PanelID::SketchbookSelect);
}

}  // namespace
