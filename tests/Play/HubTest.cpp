/*
 * Plays the game from its title screen through the hub and checks which screens, buttons, labels
 * and map nodes a player meets on the way. Scripts of taps and waits go to a driver that runs the
 * whole game, and the checks then read the live panels and the Game state directly. Levels, stars
 * and the clock are changed behind the screens, so a test has to wait or reopen the hub before it
 * looks at the result.
 */
#include <gmock/gmock.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Ui.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Game.h"
#include "Game/SagaMap/SagaMapController.h"
#include "Game/SagaMap/SagaMapLevelNode.h"
#include "Game/Store.h"
#include "Screens/Hub/PNL_GameSelect.h"
#include "Screens/Hub/PNL_MainMenu.h"
#include "Screens/Hub/PNL_Nav.h"
#include "playtest/LevelPlay.h"
#include "playtest/Script.h"

namespace {

using Tandrel::Game;
using testing::Contains;
using testing::Not;

constexpr double june2026 = 1'781'000'000;  // before the limited season, whose popup would be in the way

class Hub : public testing::Test {
protected:
    // Runs while game is still alive, since members are destroyed after this body. A test that
    // causes errors on purpose has to set expectedErrors itself.
    ~Hub() override { EXPECT_EQ(game.Errors(), expectedErrors); }

    void Play(std::string_view script) { Playtest::Play(game, script); }

    /// As a player who has won the first level.
    void OpenHub() {
        // The win comes first, because without it the title leads into the level and not to the
        // hub. The calendar opens by itself on the way and has to be closed before the hub can be
        // used.
        Game::Inst->SetStarRating(0, 0, 0, 2);
        Play("tap BtnTapToPlay \n tap CloseCalendar \n wait 30");
    }

    /// Gives a sketchbook of the first season that many copies of the first level.
    static void SetLevelCount(int book, int count) {
        auto& books = Game::Inst->seasonDefinitions.at(0)->sketchbookDefinitions;
        // The level is copied into a temporary first: for book 0 the source lies inside the very
        // vector that assign overwrites. A later book may get a count of 0, but book 0 has to keep
        // one level to copy from.
        books.at(book)->levelPaths.assign(count, LevelData(books.at(0)->levelPaths.at(0)));
        Game::Inst->UpdateStarSystem();
    }

    /// Leaves the hub, makes that sketchbook the current one, and comes back.
    void TurnTo(int book) {
        // The index changes while the hub is hidden, so the map meets the new sketchbook when the
        // hub is shown again.
        Play("tap OpenSettings \n wait 30");
        Game::Inst->SetCurrentSketchbookIndex(book);
        Play("back \n wait 30");
    }

    /// Once the transitions are over, that page is the only one still drawn.
    void ExpectOnly(PanelID page) {
        // Until waits for the page to arrive, and the 40 frames after it let the previous screen
        // finish its way out. Checked sooner, both could still be enabled.
        game.Until(page);
        game.Wait(40);
        for (int number = 0; number < std::ssize(PanelManager::Instance->Panels()); ++number) {
            const auto id = static_cast<PanelID>(number);
            if (id == PanelID::Nav || id == PanelID::Currency) continue;
            EXPECT_EQ(PanelManager::Instance->IsScreenEnabled(id), id == page) << "screen " << number;
        }
    }

    // Takes a name or a path such as MapNode1/Fill1, and also reaches objects that are switched
    // off, so that tests can check that something is hidden.
    static Object& OnHub(std::string_view name) { return *PNL_GameSelect::Inst->Owner().Find(name); }
    static Object& OnBar(std::string_view name) { return *PNL_Nav::Inst->Owner().Find(name); }
    static SagaMapController& Map() { return *OnHub("SagaMap").Get<SagaMapController>(); }
    static long ShownNodes() {
        return std::ranges::count_if(Map().LevelNodes(), [](auto node) { return node->Owner().IsActive(); });
    }

    Playtest::Driver game{{.utcNow = june2026}};
    int expectedErrors = 0;
};

TEST_F(Hub, TitleLeadsToTheFirstLevelUntilItIsWon) {
    EXPECT_FALSE(PNL_MainMenu::FirstInteraction());
    game.Tap("BtnTapToPlay");
    ExpectOnly(PanelID::HUD);
    EXPECT_FALSE(Audio::IsPlaying("Music_Splash_Lp"));

    game.Restart();
    // The flag is still set after the restart, yet the tap leads into the level once more: the
    // route depends on the win, not on having played before.
    EXPECT_TRUE(PNL_MainMenu::FirstInteraction());
    Play("tap BtnTapToPlay \n until HUD");
    Playtest::WaitUntilDrawingIsPossible(game);
    ASSERT_TRUE(Playtest::Solve(game).Won());
    game.Until(PanelID::EOR);

    game.Restart();
    Play("tap BtnTapToPlay \n tap CloseCalendar");
    ExpectOnly(PanelID::GameSelect);
    EXPECT_TRUE(Audio::IsPlaying("Music_Menu_Lp"));
    EXPECT_FALSE(Audio::IsPlaying("Music_Splash_Lp"));
    Play("tap QuickPlay \n until HUD");
    EXPECT_EQ(Game::Inst->CurrentLevelIndex(), 1);
}

TEST_F(Hub, DamagedSaveIsResetOnlyWhenThePlayerAgrees) {
    Game::SetTotalCoins(5);
    game.Quit();
    Platform::Files::Replace(game.DataFolder() + "/SaveData/default.data", "not a saved game");
    game.Restart();

    game.Tap("BtnTapToPlay");
    EXPECT_EQ(game.Popup(), "YesNo");
    game.Tap("Cancel");
    ExpectOnly(PanelID::MainMenu);
    EXPECT_FALSE(Game::IsSaveDataValid());

    Play("tap BtnTapToPlay \n tap Confirm");
    // Errors up to here belong to the damaged file and are accepted. One that comes after the
    // reset still fails the test.
    expectedErrors = game.Errors();
    game.Tap("BtnTapToPlay");
    ExpectOnly(PanelID::HUD);
}

TEST_F(Hub, BackKeyClosesWhatIsOnTopAndThenAsksToQuit) {
    game.Back();
    EXPECT_EQ(game.Popup(), "Quit");
    game.Back();
    OpenHub();

    Play("tap MapNode2 \n wait 30 \n back");
    EXPECT_EQ(game.Popup(), "");
    EXPECT_THAT(game.Buttons(), Not(Contains("PlayLevel")));
    EXPECT_TRUE(OnHub("Sun").IsActive());

    Play("tap OpenSettings \n tap OpenCredits \n wait 30 \n back");
    ExpectOnly(PanelID::Settings);
    game.Back();
    ExpectOnly(PanelID::GameSelect);

    game.Back();
    EXPECT_EQ(game.Popup(), "Quit");
    game.Tap("BtnQuit");
    EXPECT_FALSE(game.Running());
}

TEST_F(Hub, BarFollowsAScreenThatIsCalledBackWhileItHides) {
    OpenHub();
    // No wait stands between the two calls, so the hub is called back while it is still on its way
    // out. The bar has to end up with the hub's buttons all the same.
    PNL_Nav::Inst->BtnSettings();
    game.Back();
    ExpectOnly(PanelID::GameSelect);
    EXPECT_THAT(game.Buttons(), Contains("OpenSettings"));
    EXPECT_FALSE(PNL_Nav::Inst->BackButtonActive());
}

TEST_F(Hub, SettingsOutliveTheRun) {
    OpenHub();
    // Music is switched once and ends at 0, sound is switched twice and ends at 1, so the checks
    // below tell the two settings apart.
    Play("tap OpenSettings \n tap MuteMusic \n tap MuteSound \n tap MuteSound \n tap ChooseJapanese");
    game.Restart();
    game.Wait(2);
    EXPECT_EQ(Audio::CategoryVolume("Music"), 0);
    EXPECT_EQ(Audio::CategoryVolume("UI"), 1);
    EXPECT_EQ(Quorvant::LocManager::Instance()->CurrentLanguage(), LocLanguages::Japanese);
}

TEST_F(Hub, MapFitsWhicheverSketchbookIsCurrentAndStandsOnThePlayersPlace) {
    SetLevelCount(0, 2);
    OpenHub();
    EXPECT_EQ(ShownNodes(), 2);
    // OpenHub gave this level two stars. Fills count from 0, so Fill1 is lit and Fill2 is not.
    EXPECT_TRUE(OnHub("MapNode1/Fill1").IsActive());
    EXPECT_FALSE(OnHub("MapNode1/Fill2").IsActive());

    Game::Inst->ManuallyUnlockSketchbook(0, 1);
    // The place is the first level not yet won, else the last; the numbers go on from the first book's 2.
    // Ratings only rise, so each row wins at least the levels of the rows before it.
    const struct {
        int count, won, place;
    } books[] = {{12, 0, 0}, {9, 4, 4}, {8, 8, 7}, {1, 1, 0}, {50, 30, 30}, {0, 0, -1}};
    for (const auto& book : books) {
        SCOPED_TRACE(book.count);
        SetLevelCount(1, book.count);
        for (int level = 0; level < book.won; ++level) Game::Inst->SetStarRating(0, 1, level, 1);
        TurnTo(1);
        EXPECT_EQ(ShownNodes(), book.count);
        ASSERT_EQ(OnHub("Train").IsActive(), book.count > 0);
        // An empty sketchbook has no place to stand on; its place of -1 would give the name
        // MapNode0.
        if (book.count == 0) continue;
        EXPECT_EQ(OnHub("MapNode1").GetBelow<Label>()->Text(), "3");
        // Node names count from 1. For the row {9, 4, 4} the place is MapNode5 and its label 4 + 3
        // = 7: two levels of the first book, then the fifth of this one.
        const std::string place = fmt::format("MapNode{}", book.place + 1);
        EXPECT_EQ(OnHub(place).GetBelow<Label>()->Text(), std::to_string(book.place + 3));
        EXPECT_THAT(game.Buttons(), Contains(place)) << "the map is scrolled to it";
        EXPECT_NEAR(OnHub("HeroMarker").Position().x, OnHub(place).Position().x, 0.01f);
        // At the map's very start the train keeps its distance from the screen's edge.
        EXPECT_NEAR(OnHub("TrainMarker").Position().x, OnHub(place).Position().x, book.place ? 0.01f : 0.9f);
    }
}

TEST_F(Hub, EveryPlaceNamesALevelByItsOneNumber) {
    const int firstBook = Game::Inst->CurrentSketchbookDefinitions().at(0)->LevelCount();
    // The numbers below rest on these 8 levels: the second book begins at 9, and its level with
    // index 1 is number 10.
    ASSERT_EQ(firstBook, 8);
    for (int level = 0; level < firstBook; ++level) Game::Inst->SetStarRating(0, 0, level, 3);
    Game::Inst->SetStarRating(0, 1, 0, 2);
    Game::SetTotalCoins(1500);  // so that the bar's count is not taken for a level's number
    game.Restart();
    Play("tap BtnTapToPlay \n tap CloseCalendar \n wait 30");
    ExpectOnly(PanelID::GameSelect);
    ASSERT_EQ(Game::Inst->CurrentSketchbookIndex(), 1);

    const std::vector<std::string> labels = game.Labels();
    std::vector<int> numbers;
    for (const std::string& label : labels)
        if (label.find_first_not_of("0123456789") == std::string::npos) numbers.push_back(std::stoi(label));
    std::ranges::sort(numbers);
    EXPECT_THAT(numbers, testing::ElementsAre(9, 10, 11, 12, 13, 14, 15, 16));
    EXPECT_THAT(labels, Contains("Level 10"));
    EXPECT_TRUE(OnHub("MapNode1/Fill1").IsActive()) << "the level won in this book shows its stars";
    EXPECT_FALSE(OnHub("MapNode1/Fill2").IsActive());
    EXPECT_NEAR(OnHub("HeroMarker").Position().x, OnHub("MapNode2").Position().x, 0.01f);
    EXPECT_NEAR(OnHub("TrainMarker").Position().x, OnHub("MapNode2").Position().x, 0.01f);
    // Rows from the top: the bar's total, then the map, then the buttons from left to right.
    const auto at = [&](std::string_view text) { return std::ranges::find(labels, text) - labels.begin(); };
    // A missing text gets the size of the list as its index, so it fails the comparison in which
    // it stands on the left. The total is 8 * 3 + 2 = 26 stars.
    EXPECT_LT(at("26/72"), at("9"));
    EXPECT_LT(at("9"), at("Seasons"));
    EXPECT_LT(at("Seasons"), at("Minigames"));
    EXPECT_LT(at("Minigames"), at("Calendar"));
    // In Arabic each row reads from the right.
    Quorvant::LocManager& texts = *Quorvant::LocManager::Instance();
    texts.SetLanguage(LocLanguages::Arabic);
    game.Wait(2);
    const std::vector<std::string> arabic = game.Labels();
    const auto inArabic = [&](std::string_view id) {
        return std::ranges::find(arabic, texts.Get(id)) - arabic.begin();
    };
    EXPECT_LT(inArabic("Hub_Calendar"), inArabic("Hub_Seasons"));
    // Makes sure that the text was found at all; a missing one would pass the line above with the
    // size of the list as its index.
    EXPECT_LT(inArabic("Hub_Seasons"), static_cast<long>(arabic.size()));
    texts.SetLanguage(LocLanguages::English);
    game.Wait(2);

    Play("tap MapNode2 \n wait 30");
    EXPECT_EQ(OnHub("CardHolder/Number").Get<Label>()->Text(), "10");
    Play("back \n tap QuickPlay \n until HUD");
    EXPECT_THAT(game.Labels(), Contains("Level 10"));
}

TEST_F(Hub, MapIsDraggedAndTheTrainStaysOnScreen) {
    SetLevelCount(0, 20);
    for (int level = 0; level < 16; ++level) Game::Inst->SetStarRating(0, 0, level, 3);
    OpenHub();
    EXPECT_THAT(game.Buttons(), Not(Contains("MapNode1")));
    // Dragging from left to right pulls the map back towards its start. The last node goes off to
    // the right, while the train is held in sight although its own place, MapNode17, lies near
    // that node.
    Play("drag 0.1 0.5 0.9 0.5 \n drag 0.1 0.5 0.9 0.5 \n wait 60");
    EXPECT_GT(Ui::ScreenPointOf(OnHub("MapNode20")).x, 1280);
    EXPECT_LT(Ui::ScreenPointOf(OnHub("Train")).x, 1240);

    Play("tap MapNode3 \n tap PlayLevel");
    ExpectOnly(PanelID::HUD);
    EXPECT_EQ(Game::Inst->CurrentLevelIndex(), 2);
}

TEST_F(Hub, EveryWayLeadsThereAndBackAndLosesItsBadge) {
    const std::pair<const char*, PanelID> ways[] = {{"OpenSeasons", PanelID::SeasonSelect},
                                                    {"OpenMinigames", PanelID::MinigameSelect},
                                                    {"OpenDailyChallenges", PanelID::DailyChallenges},
                                                    {"OpenPencils", PanelID::PencilSelect}};
    OpenHub();
    for (auto [button, screen] : ways) {
        SCOPED_TRACE(button);
        const Object& badge = *OnHub(button).Find("Badge");
        EXPECT_TRUE(badge.IsActive());
        for (const char* wayBack : {"back", "tap BtnBack"}) {
            game.Tap(button);
            ExpectOnly(screen);
            Play(wayBack);
            ExpectOnly(PanelID::GameSelect);
        }
        EXPECT_FALSE(badge.IsActive());
    }
}

TEST_F(Hub, CalendarOpensOverItAndTheBackKeyClosesThatAlone) {
    OpenHub();
    Play("tap OpenCalendar \n until AdventCalendar \n wait 30 \n back");
    ExpectOnly(PanelID::GameSelect);
}

TEST_F(Hub, BackRetracesWhatTheBarOpenedAndHomeSkipsIt) {
    OpenHub();
    Play("tap OpenSeasons \n tap BtnSettings \n tap BtnPencils");
    // The pages come back in the reverse of the order in which they were opened: each turn checks
    // the page on top and then leaves it.
    for (PanelID page : {PanelID::PencilSelect, PanelID::Settings, PanelID::SeasonSelect}) {
        ExpectOnly(page);
        game.Back();
    }
    ExpectOnly(PanelID::GameSelect);

    Play("tap OpenMinigames \n tap BtnSettings \n tap BtnHome");
    ExpectOnly(PanelID::GameSelect);
}

TEST_F(Hub, LockedSketchbookCannotBePlayedFromTheMapUntilItIsUnlocked) {
    SetLevelCount(0, 4);
    SetLevelCount(1, 4);
    OpenHub();
    // Leaves a card of sketchbook 0 open, to see that it does not outlive the change of
    // sketchbook.
    game.Tap("MapNode4");
    TurnTo(1);
    EXPECT_FALSE(OnHub("LevelPreview").IsActive()) << "that card was of the other sketchbook";

    Play("tap MapNode2 \n wait 30");
    EXPECT_EQ(OnHub("CardHolder/Number").Get<Label>()->Text(), "6");
    EXPECT_THAT(game.Buttons(), Not(Contains("PlayLevel")));
    Play("tap UnlockByAdvert \n tap CollectAdvertReward \n wait 30");
    EXPECT_FALSE(OnHub("MapNode2/Locked").IsActive());
    game.Tap("PlayLevel");
    ExpectOnly(PanelID::HUD);
}

TEST_F(Hub, QuickPlayStopsAtALockedSketchbook) {
    SetLevelCount(0, 1);
    SetLevelCount(1, 4);
    OpenHub();
    // The one level of sketchbook 0 is won, so the next step leads into sketchbook 1, which
    // nothing here has unlocked. Quick play then shows the sketchbooks instead of a level.
    PNL_GameSelect::IncrementQuickPlay();
    game.Tap("QuickPlay");
    ExpectOnly(PanelID::SketchbookSelect);
    EXPECT_EQ(Game::Inst->CurrentSketchbookIndex(), 1);
}

TEST_F(Hub, LimitedSeasonIsAnnouncedOnceAndOfferedUntilItEnds) {
    const SeasonDefinition& season = *Game::Inst->seasonDefinitions.back();
    // The clock goes forward a day at a time until the season begins. The assertion ends the test
    // if the season is already over, since the loop would then go on for ever.
    while (!season.IsVisible()) {
        game.clock.utcNow += 24 * 3600;
        ASSERT_GT(season.RemainingVisibleTime(), TimeSpan{});
    }
    Game::Inst->SetStarRating(0, 0, 0, 2);
    Play("tap BtnTapToPlay \n wait 30");
    EXPECT_EQ(game.Popup(), "WhatsNew");
    Play("tap Later \n tap CloseCalendar \n tap OpenSettings \n wait 2");
    EXPECT_FALSE(OnBar("LimitedSeasonButton").IsActive());
    game.Back();
    ExpectOnly(PanelID::GameSelect);

    Game::Inst->SetCurrentSketchbookIndex(2);  // more than the limited season has
    Play("tap LimitedSeasonButton \n tap PlaySeason");
    ExpectOnly(PanelID::SketchbookSelect);
    EXPECT_EQ(&Game::Inst->CurrentSeason(), &season);
    EXPECT_EQ(Game::Inst->CurrentSketchbookIndex(), 0);
    game.Tap("BtnHome");
    ExpectOnly(PanelID::GameSelect);

    game.clock.utcNow += 365 * 24 * 3600;
    game.Wait(70);
    EXPECT_FALSE(OnBar("LimitedSeasonButton").IsActive());
}

TEST_F(Hub, CoinBoostCountsDownOnTheBarWhileItRuns) {
    OpenHub();
    EXPECT_FALSE(OnBar("CoinBoost").IsActive());
    Store::Inst->SetCoinBoostStartTime(TimeUtils::Now());
    // 90 frames are 1.5 seconds at 60 a second, which leaves 58.5 seconds of the current minute,
    // and the text shows 58. Comparing its end leaves out whatever stands before the minutes.
    game.Wait(90);
    EXPECT_TRUE(OnBar("CoinBoost").IsActive());
    EXPECT_THAT(OnBar("CoinBoost").GetBelow<Label>()->Text(), testing::EndsWith("59:58"));
    game.clock.utcNow += 30 * 24 * 3600;
    game.Wait(2);
    EXPECT_FALSE(OnBar("CoinBoost").IsActive());
}

TEST_F(Hub, DecorationsWaitForTheirTurns) {
    const auto moving = [] {
        return std::ranges::count_if(std::array{"Sun", "Balloon", "Birds"}, [](auto name) {
            return OnHub(name).template Get<Animator>()->Enabled();
        });
    };
    OpenHub();
    EXPECT_EQ(moving(), 0);
    // This is 720 frames, or 12 seconds at 60 a second. Animators are counted at one moment, so 3
    // also means that those whose turns came first are still enabled.
    game.Wait(4 * 3 * 60);
    EXPECT_EQ(moving(), 3) << "each has had a turn within one pass";
}

}  // namespace
