/*
 * Checks how stars, unlocks, challenges and drawings are counted and saved, and how damaged saves
 * and older preferences are read. A typical test puts a save in place, starts the scene and
 * compares what Game answers, what was logged and what the file holds afterwards. Older
 * preferences are set in beforeLoad, between the restart and the load, because the scene merges
 * them as it starts. Dates come from the engine's clock, which SetDate moves without running a
 * frame.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <variant>

#include "Engine/Assets/Schema.h"
#include "Foundation/Localisation/LocIDs.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Game/CampaignFixture.h"
#include "Game/DailyChallenges.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/SaveData/DataManager.h"
#include "LevelPlay/Level/LevelDefinition.h"
#include "Platform/Host.h"
#include "Platform/Preferences.h"
#include "SideGames/DrawIn/DrawIn.h"

using Platform::Prefs;
using Tandrel::SaveDataState;

namespace {

using Position = std::array<int, 3>;  // season, sketchbook, level

// Inherits from several lambdas and brings their call operators into one overload set, so
// std::visit can pick the lambda that fits the type held. Without the using line the call would be
// ambiguous.
template <class... Calls>
struct Overloaded : Calls... {
    using Calls::operator()...;
};

class Progression : public CampaignFixture {
protected:
    static Position Current() {
        return {Game::CurrentSeasonIndex(), Game::Inst->CurrentSketchbookIndex(),
                Game::Inst->CurrentLevelIndex()};
    }
    static bool SecondBookOpen() {
        return Game::Inst->seasonDefinitions[0]->sketchbookDefinitions[1]->Unlocked;
    }
    void SetDate(const DateTime::Calendar& date) {
        engine.clock.utcNow = DateTime::FromCalendar(date).ToUnixSeconds();
    }
};

}  // namespace

TEST_F(Progression, TheGameOpensOnTheFirstLowestRatedOpenLevel) {
    const Position levels[] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {2, 0, 0}, {2, 0, 1}};
    // Each case has the ratings of the levels above, the level opened and its overall index. With
    // 2 + 1 = 3 stars the second sketchbook, which needs 4, stays closed, and the level rated 1 is
    // chosen over its unrated ones. With 3 + 1 = 4 it is open, and its unrated second level is
    // chosen. Index 7 counts the two levels of season b as 4 and 5. Once every rating is 3, the
    // game opens on the first level.
    const std::tuple<std::array<int, 6>, Position, int> cases[] = {{{0, 0, 0, 0, 0, 0}, {0, 0, 0}, 0},
                                                                   {{2, 1, 0, 0, 0, 0}, {0, 0, 1}, 1},
                                                                   {{3, 1, 2, 0, 0, 0}, {0, 1, 1}, 3},
                                                                   {{3, 3, 3, 3, 3, 2}, {2, 0, 1}, 7},
                                                                   {{3, 3, 3, 3, 3, 3}, {0, 0, 0}, 0}};
    for (const auto& [ratings, entry, overall] : cases) {
        Start("");
        int total = 0;
        for (int i = 0; i < 6; ++i) {
            Game::Inst->SetStarRating(levels[i][0], levels[i][1], levels[i][2], ratings[i]);
            total += ratings[i];
        }
        Start();
        EXPECT_EQ(Current(), entry) << total;
        EXPECT_EQ(Game::Inst->OverallLevelIndex(), overall);
        EXPECT_EQ(Game::TotalStars(), total);
        EXPECT_EQ(Game::AllStarsCollected(), total == 18);
    }
}

TEST_F(Progression, ASketchbookOpensByEarlierStarsOrByHand) {
    Start();
    // Stars earned in the second sketchbook do not count towards its own 4, and a later 1 does not
    // lower a 3, so the earlier stars stand at 3. The next rating brings them to 4. The total of 7
    // covers all three rated levels, out of 4 levels with 3 stars each.
    Game::Inst->SetStarRating(0, 1, 0, 3);
    Game::Inst->SetStarRating(0, 0, 0, 3);
    Game::Inst->SetStarRating(0, 0, 0, 1);
    EXPECT_FALSE(SecondBookOpen());
    Game::Inst->SetStarRating(0, 0, 1, 1);
    EXPECT_TRUE(SecondBookOpen());
    EXPECT_EQ(Game::CurrentTotalStars(), 7);
    EXPECT_EQ(Game::CurrentTotalPossibleStars(), 12);

    Start("");
    Game::Inst->ManuallyUnlockSketchbook(0, 1);
    Game::Inst->ManuallyUnlockSeason(2);
    Start(SaveFile());
    EXPECT_TRUE(SecondBookOpen());
    EXPECT_TRUE(Game::Inst->GetSeasonManuallyUnlocked(2));

    // The seasons are 0 to 2. An index beyond them gives -1 and an error, which keeps it apart
    // from an unrated level's 0.
    EXPECT_EQ(Game::Inst->GetStarRating(3, 0, 0), -1);
    EXPECT_EQ(Errors(),
              "Unable to get the star rating for a season with the index 3. Index is out of range\n");
}

TEST_F(Progression, AnotherFirstSketchbookTakesItsPlaceInEveryCount) {
    engine.Write("Test/Intro.yaml", R"(
levelPaths: [Test/Three, Test/Two, Test/One]
levelDefinitions: [{levelName: Hello, level: Test/Three}])");
    Start();
    // It throws until newFtueSketchbook is set.
    EXPECT_THROW(Game::Inst->SetNewFtueSketchbook(), Failure);
    Game::Inst->newFtueSketchbook = LoadAsset<SketchbookDefinition>("Test/Intro");
    Game::Inst->SetCurrentSketchbookIndex(1);
    Game::Inst->SetNewFtueSketchbook();
    // The new first sketchbook has three levels, so the second one starts at 3 instead of 2, and
    // the season holds (3 + 2) * 3 = 15 stars.
    EXPECT_EQ(Game::Inst->OverallLevelIndex(), 3);
    EXPECT_EQ(Game::CurrentTotalPossibleStars(), 15);
    Game::Inst->SetCurrentSketchbookIndex(0);
    EXPECT_TRUE(Game::Inst->CurrentSketchbook()->Unlocked);
    EXPECT_EQ(Game::Inst->CurrentLevelData()->path, "Test/Three");
    EXPECT_EQ(Game::Inst->CurrentSketchbook()->levelDefinitions.at(0)->levelName, "Hello");
}

TEST_F(Progression, AnAuthoredProfileStartsANewPlayerOrOverridesTheSave) {
    engine.Write("Test/Rich.json", R"({"totalCoins": 70})");
    const std::string saved = R"({"totalCoins": 5})";
    // The default profile counts only where no save exists; the debug one wins even over a save.
    // The case without a save has to come first, since Start leaves an existing file in place and
    // the later cases write one.
    const std::tuple<const char*, std::optional<std::string>, int> cases[] = {
        {"defaultDataProfile", {}, 70},
        {"defaultDataProfile", saved, 5},
        {"debugOverrideDataProfile", saved, 70}};
    for (const auto& [setting, save, coins] : cases) {
        engine.Write("SaveData/DataManager.yaml",
                     fmt::format("{}: {{type: Tandrel.SaveProfile, path: Test/Rich}}", setting));
        Start(save);
        EXPECT_EQ(Game::TotalCoins(), coins) << setting;
    }
}

TEST_F(Progression, TheNextLevelPassesOverHiddenSeasons) {
    Start();
    // IncrementLevelTrackers takes level, sketchbook and season, the reverse of Position, and
    // changes them in place. std::pair takes its arguments by reference and copies them after the
    // call has returned, so its second half is the new position.
    const auto after = [](Position at) {
        return std::pair(Game::Inst->IncrementLevelTrackers(at[2], at[1], at[0]), at);
    };
    // Season b is visible from the start of 2030 up to the start of 2031, so the end of season a
    // leads to b only in 2030 and otherwise to c. After the last level of c nothing follows, and
    // the position goes back to zero.
    const std::tuple<DateTime::Calendar, Position, bool, Position> cases[] = {
        {{2029}, {0, 0, 0}, true, {0, 0, 1}}, {{2029}, {0, 0, 1}, true, {0, 1, 0}},
        {{2029}, {0, 1, 1}, true, {2, 0, 0}}, {{2030}, {0, 1, 1}, true, {1, 0, 0}},
        {{2031}, {0, 1, 1}, true, {2, 0, 0}}, {{2031}, {2, 0, 1}, false, {0, 0, 0}}};
    for (const auto& [date, from, follows, to] : cases) {
        SetDate(date);
        EXPECT_EQ(after(from), std::pair(follows, to)) << date.year;
    }
    // Season a has sketchbooks 0 and 1, so 2 is refused and the position is left as it was.
    EXPECT_EQ(after({0, 2, 1}), std::pair(false, Position{0, 2, 1}));
    EXPECT_EQ(Errors(), "Unable to increment level trackers, recieved sketchbook index 2 is out of bounds\n");
}

TEST_F(Progression, DailyChallengesMoveOnWithTheDate) {
    Start();
    const DailyChallenges& challenges = *DailyChallenges::Inst;
    EXPECT_EQ(challenges.GetOverallLevelIndex(2), 2);
    // At noon on the 17th the midnights of the 16th and 17th are past, which moves the third place
    // on by two, from 2 to 4. Twelve hours remain until the next midnight.
    SetDate({2026, 12, 17, 12});
    EXPECT_EQ(challenges.GetOverallLevelIndex(2), 4);
    EXPECT_EQ(challenges.GetExpiryTime(2), TimeSpan::FromHours(12));

    challenges.SetStarRating(1, 2);
    challenges.SetStarRating(1, 1);
    EXPECT_TRUE(SaveFileHolds(R"({"path":"Test/Two","data":{"rating":2,)"));
    EXPECT_EQ(challenges.GetStarRating(3), -1);
    EXPECT_EQ(Errors(),
              "Unable to get stars rating for Daily Challenge level index 3. Index out of bounds\n");
}

TEST_F(Progression, ADrawingOpensOnceTheOneBeforeIsRated) {
    Start();
    // The steps build on each other. A rating of 5 is refused and leaves 0, so the second drawing
    // stays locked; 3 is kept and opens it; 2 does not lower the 3.
    for (auto [stars, kept] : {std::pair(5, 0), {3, 3}, {2, 3}}) {
        DrawIn::Inst->SetStarRating(stars);
        DrawIn::Inst->UpdateLockedStates();
        EXPECT_EQ(DrawIn::Inst->CurrentStarRating(), kept);
        EXPECT_EQ(DrawIn::Inst->drawingPaths[1].Unlocked, kept > 0);
    }
}

TEST_F(Progression, TheFileHasItsMembersInOrderAndKeepsWhatItDoesNotKnow) {
    const std::string season =
        R"({"name":"old","unlocked":true,"sketchbooks":[{"unlocked":true,"unlockShown":false,)"
        R"("levels":[{"rating":2,"luckyPenAwardedLevel":1,"hasLuckyDipped":true}]}]})";
    const std::string json =
        R"({"keyedData":[{"key":"Later","type":1,"data":"1.5"},{"key":"UnlockedInitialSketchbooks","type":3,"data":"True"}],)"
        R"("hasExtractedPlayerPrefs":true,"acceptedLocalNotifications":true,"acceptedAnalytics":false,"totalDeaths":1,)"
        R"("totalCoins":2,"hintsAvailable":3,"luckyTickets":4,"luckyPenProgress":0.03,"itemDrawProgress":0.5,)"
        R"("earnedRewardProgress":0.25,"seasonData":[)" +
        season +
        R"(],"challengeData":[{"path":"c","data":{"rating":3,"luckyPenAwardedLevel":0,"hasLuckyDipped":false}}],)"
        R"("drawInData":[{"path":"d","rating":4}],"currentPen":299,"currentFreePen":7,)"
        R"("penData":[{"pen":299,"unlocked":true,"purchased":false,"adsWatched":5}]})";
    // The profile is read without starting the scene, and saving must give back the very same
    // text: the order of members, the way numbers are written, and records that match nothing in
    // the campaign.
    Platform::Files::Replace(SavePath(), json);
    ASSERT_TRUE(Quorvant::SaveData::DataManager::Instance().GetProfile<Tandrel::SaveProfile>()->Save());
    EXPECT_EQ(SaveFile(), json);
}

TEST_F(Progression, OddRecordsInTheFileAreMadeSafe) {
    // Two records share the name a and the second is the one used, which is why the first one's
    // unlock is lost. Its ratings of 99 and -4 become 3 and 0, and the awarded level of -9 becomes
    // 0. Challenges stop at 3 and drawings at 4.
    Start(R"({"hasExtractedPlayerPrefs":true, "luckyPenProgress":1e30,
        "seasonData":[{"name":"a","unlocked":true},
                      {"name":"a","sketchbooks":[{"levels":[{"rating":99},{"rating":-4,"luckyPenAwardedLevel":-9}]}]}],
        "challengeData":[{"path":"Test/One","data":{"rating":4}}], "drawInData":[{"path":"Test/One","rating":5}]})");
    EXPECT_FALSE(Game::Inst->GetSeasonManuallyUnlocked(0));
    EXPECT_EQ(Game::TotalStars(), 3);
    EXPECT_EQ(Game::Data().GetLevelData("a", 0, 1).luckyPenAwardedLevel, 0);
    EXPECT_EQ(DailyChallenges::Inst->GetStarRating(0), 3);
    EXPECT_EQ(DrawIn::Inst->GetStarRating(0), 4);
    EXPECT_LE(Game::LuckyPenProgress(), 1);
    EXPECT_TRUE(Game::Inst->GetSketchbookUnlockShown(0, 0));
    EXPECT_FALSE(Game::Inst->GetSketchbookUnlockShown(0, 1));
}

TEST_F(Progression, CountsOutOfRangeAreBoundedAndWhatIsMovedOrSkippedNamesTheSave) {
    // DrawInLevelIndex holds text that is no integer, so each load must skip it and log the error
    // checked below.
    const auto save = [](int coins, int hints, int tickets, int rounds, int day) {
        return fmt::format(
            R"({{"hasExtractedPlayerPrefs":true,"totalCoins":{},"hintsAvailable":{},"luckyTickets":{},)"
            R"("keyedData":[{{"key":"EorProgress","type":0,"data":"{}"}},)"
            R"({{"key":"HighestClaimedDay","type":0,"data":"{}"}},)"
            R"({{"key":"DrawInLevelIndex","type":0,"data":"two"}}]}})",
            coins, hints, tickets, rounds, day);
    };
    // What the file holds, what is read, and the values that the warnings give.
    const std::tuple<std::array<int, 5>, std::array<int, 5>, std::vector<std::string>> cases[] = {
        {{-500, -3, -2, -100, 999}, {0, 0, 0, 0, 31}, {"-500", "-3", "-2", "-100", "999"}},
        {{7, 2, 1, 3, 31}, {7, 2, 1, 3, 31}, {}},
        {{0, 0, 0, 0, -1}, {0, 0, 0, 0, 0}, {"-1"}}};
    // Negative counts rise to 0 and the claimed day is held within 0 to 31, so 999 becomes 31.
    // Each value moved this way gives one warning, in the order of the fields.
    for (const auto& [held, read, moved] : cases) {
        Start(save(held[0], held[1], held[2], held[3], held[4]));
        const std::string cause = fmt::format("{}", fmt::join(held, " "));
        EXPECT_EQ(Game::DataState(), SaveDataState::Loaded) << cause;
        EXPECT_EQ((std::array{Game::TotalCoins(), Game::HintsAvailable(), Game::LuckyTickets(),
                              Game::EorProgress(), Game::Data().ReadKeyedInt("HighestClaimedDay")}),
                  read)
            << cause;
        std::vector<std::string> warnings;
        for (const std::string& line : engine.TakeWarnings())
            if (line.find(SavePath()) != std::string::npos) warnings.push_back(line);
        ASSERT_EQ(warnings.size(), moved.size()) << cause;
        // The space before the number and the comma after it make the whole value match, so -3 is
        // not found in -30.
        for (std::size_t at = 0; at < moved.size(); ++at)
            EXPECT_NE(warnings[at].find(" as " + moved[at] + ","), std::string::npos) << warnings[at];
        EXPECT_EQ(Errors(),
                  SavePath() +
                      " failed to parse the data 'two' stored under the key 'DrawInLevelIndex' to an "
                      "integer. Skipping\n");

        // Saving writes the bounded values, so the file no longer holds the ones out of range.
        ASSERT_TRUE(Game::Data().Save());
        EXPECT_TRUE(SaveFileHolds(fmt::format(R"("totalCoins":{},"hintsAvailable":{},"luckyTickets":{},)",
                                              read[0], read[1], read[2])))
            << SaveFile();
        EXPECT_TRUE(
            SaveFileHolds(fmt::format(R"({{"key":"HighestClaimedDay","type":0,"data":"{}"}})", read[4])));
    }
}

TEST_F(Progression, SavesOfADamagedShapeAreReportedAndKept) {
    // Puts this many arrays inside the outer object, so nested(63) makes 64 levels and is still
    // allowed, while nested(64) is one too many.
    const auto nested = [](int depth) {
        return R"({"hasExtractedPlayerPrefs":true,"fromAnotherVersion":)" + std::string(depth, '[') +
               std::string(depth, ']') + "}";
    };
    // The file, and why it cannot be read; none when it loads.
    const std::pair<std::string, std::string> cases[] = {
        {nested(200'000), "it nests deeper than 64 arrays or objects"},
        {nested(64), "it nests deeper than 64 arrays or objects"},
        {nested(63), ""},
        {R"({"fromAnotherVersion":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"[["})",
         ""},
        {R"({"seasonData":null})", "'seasonData' is null, not an array"},
        {R"({"keyedData":null})", "'keyedData' is null, not an array"},
        {R"({"penData":null,"challengeData":[]})", "'penData' is null, not an array"},
        {R"({"challengeData":null})", "'challengeData' is null, not an array"},
        {R"({"drawInData":null})", "'drawInData' is null, not an array"},
        {R"({"seasonData":[{"name":"a","sketchbooks":[{"levels":null}]}]})",
         "'levels' is null, not an array"},
        {R"({"seasonData":[{"name":"a","sketchbooks":null}]})", "'sketchbooks' is null, not an array"}};
    for (const auto& [save, cause] : cases) {
        Start(save);
        // The game keeps running in its error state, and none of these frames may write over the
        // file.
        engine.Run(30);
        if (cause.empty()) {
            EXPECT_EQ(Game::DataState(), SaveDataState::Loaded) << save.substr(0, 80);
            EXPECT_EQ(Errors(), "");
            continue;
        }
        EXPECT_EQ(Game::DataState(), SaveDataState::Error) << cause;
        EXPECT_EQ(Game::SaveDataFailure(), SavePath() + " cannot be read: " + cause);
        EXPECT_NE(Errors().find(cause), std::string::npos);
        EXPECT_EQ(SaveFile(), save) << cause;
    }
}

TEST_F(Progression, AnUnreadableSaveStaysUntouchedUntilThePlayerResets) {
    const std::string damaged = R"({"totalCoins":"many"})";
    // The second run is given no save and finds the damaged file still in place, so it must fail
    // in the same way.
    for (int run = 0; run < 2; ++run) {
        Start(run == 0 ? std::optional(damaged) : std::nullopt);
        engine.Run(30);
        const std::string why = SavePath() + " cannot be read: 'totalCoins' is not a 32-bit integer";
        EXPECT_EQ(Errors(), "DataManager is unable to load a profile of type 'Tandrel.SaveProfile'. ERROR: " +
                                why + "\nUnable to load Save Data for application use: " + why + "\n");
        EXPECT_EQ(Game::SaveDataFailure(), why);
        EXPECT_EQ(Game::DataState(), SaveDataState::Error);
        // A change has to throw here, since it could not be saved without replacing the player's
        // file.
        EXPECT_THROW(Game::AddCoins(1), Failure);
        EXPECT_EQ(SaveFile(), damaged);
    }

    PanelManager::Instance->AddScreenToNavHistory(PanelID::Settings);
    // A reset is refused after Settings was added to the history and goes through after MainMenu.
    // The refusal must leave the file as it is.
    EXPECT_THROW(Game::ResetSaveData(), Failure);
    EXPECT_EQ(SaveFile(), damaged);
    PanelManager::Instance->AddScreenToNavHistory(PanelID::MainMenu);
    Game::ResetSaveData();
    EXPECT_EQ(Game::DataState(), SaveDataState::Loaded);
    EXPECT_TRUE(Game::CurrentPencilPrefab());
    EXPECT_TRUE(SaveFileHolds(R"("totalCoins":0)"));
    // The reset begins a new save but keeps the unreadable text beside it.
    EXPECT_EQ(Platform::Files::Read(SavePath() + ".damaged"), damaged);
}

TEST_F(Progression, OlderPreferencesAreMergedOnce) {
    beforeLoad = [] {
        const std::pair<const char*, int> older[] = {{"TotalCoins", 70},
                                                     {"HintsAvailable", 1},
                                                     {"StarRating_0_0_0", 2},
                                                     {"StarRating_2_0_1", 2},
                                                     {"SketchbookUnlocked_0_1", 1},
                                                     {"DailyChallenge_StarRating_2", 1},
                                                     {"DrawIn_StarRating_1", 4},
                                                     {"CurrentPencilId", 299},
                                                     {"Unlockedpencil_pink", 1},
                                                     {"PrizeLevel", 6},
                                                     {"RateMeShown", 2}};
        for (auto [key, value] : older) Prefs().SetInt(key, value);
    };
    // The file lacks hasExtractedPlayerPrefs, so the older preferences are merged into it. What it
    // already holds stays where the older value is smaller: 5 hints against 1, and a rating of 3
    // against 2.
    Start(
        R"({"hintsAvailable":5,"seasonData":[{"name":"gone"},{"name":"a","sketchbooks":[{"levels":[{"rating":3}]}]}]})");

    Tandrel::SaveProfile& profile = Game::Data();
    EXPECT_EQ(Game::TotalCoins(), 70);
    EXPECT_EQ(Game::HintsAvailable(), 5);
    // The merge marks rated levels as already rewarded: the awarded level matches the rating of 3,
    // and the dip of the level in season c counts as used.
    EXPECT_EQ(profile.GetLevelData("a", 0, 0).luckyPenAwardedLevel, 3);
    EXPECT_TRUE(profile.GetLevelData("c", 0, 1).hasLuckyDipped);
    EXPECT_EQ(Game::TotalStars(), 5);
    EXPECT_TRUE(SecondBookOpen());
    EXPECT_EQ(DailyChallenges::Inst->GetStarRating(2), 1);
    EXPECT_EQ(DrawIn::Inst->GetStarRating(1), 4);
    EXPECT_EQ(Game::CurrentPencilId(), LocIDs::pencil_pink);
    EXPECT_TRUE(profile.GetPenData(LocIDs::pencil_pink).purchased);
    EXPECT_EQ(DrawIn::PrizeLevel(), 6);
    EXPECT_TRUE(profile.ReadKeyedBool("RateMeShown"));
    EXPECT_EQ(Game::EorProgress(), 1);
    // The merge drops the record of a season that the campaign does not have.
    EXPECT_FALSE(SaveFileHolds("gone"));

    Game::SetTotalCoins(10);
    // A key with two numbers means the first season: sketchbook 1, level 0. It is still merged on
    // this later start and then removed, while the 70 coins are not merged again, so the 10 stay.
    beforeLoad = [] { Prefs().SetInt("StarRating_1_0", 2); };
    Start();
    EXPECT_EQ(Game::TotalCoins(), 10);
    EXPECT_EQ(Game::Inst->GetStarRating(0, 1, 0), 2);
    EXPECT_FALSE(Prefs().HasKey("StarRating_1_0"));
}

TEST_F(Progression, OlderValuesAreReadAsWholeNumbersAndNeverLowerARating) {
    // For each level of the first season: the rating held, the older first-season value, the rating after.
    using Older = std::variant<int, float, const char*>;
    // A string or a float counts if it is a whole number: "2" and 2.0 raise the rating to 2. The
    // older 1 does not lower the 3, and 2.5 is not whole, so that rating of 1 stays.
    const std::tuple<Position, int, Older, int> levels[] = {
        {{0, 0, 0}, 0, "2", 2}, {{0, 0, 1}, 1, 2.0f, 2}, {{0, 1, 0}, 3, 1, 3}, {{0, 1, 1}, 1, 2.5f, 1}};
    const auto keyOf = [](const Position& level) {
        return fmt::format("StarRating_{}_{}", level[1], level[2]);
    };
    beforeLoad = [&] {
        for (const auto& [level, held, older, after] : levels) {
            const std::string key = keyOf(level);
            std::visit(Overloaded{[&](int value) { Prefs().SetInt(key, value); },
                                  [&](float value) { Prefs().SetFloat(key, value); },
                                  [&](const char* value) { Prefs().SetString(key, value); }},
                       older);
        }
        Prefs().SetString("TotalCoins", "5000");
        Prefs().SetFloat("HintsAvailable", 4);
        Prefs().SetString("TotalDeaths", "many");
    };
    Start(
        R"({"totalDeaths":7,"seasonData":[{"name":"a","sketchbooks":[{"levels":[{"rating":0},{"rating":1}]},)"
        R"({"levels":[{"rating":3},{"rating":1}]}]}]})");

    for (const auto& [level, held, older, after] : levels) {
        EXPECT_EQ(Game::Inst->GetStarRating(level[0], level[1], level[2]), after) << keyOf(level);
        // A value that cannot be read stays for a later version to make sense of.
        EXPECT_EQ(Prefs().HasKey(keyOf(level)), std::holds_alternative<float>(older) && after == held)
            << keyOf(level);
    }
    EXPECT_EQ(Game::TotalCoins(), 5000);
    EXPECT_EQ(Game::Data().hintsAvailable, 4);
    EXPECT_EQ(Game::Data().totalDeaths, 7);
    const std::vector<std::string> warnings = engine.TakeWarnings();
    // Both unreadable values, 2.5 and "many", need a warning that names the key and the
    // preferences file.
    for (const char* key : {"StarRating_1_1", "TotalDeaths"}) {
        EXPECT_THAT(warnings, testing::Contains(testing::AllOf(testing::HasSubstr(fmt::format("'{}'", key)),
                                                               testing::HasSubstr("prefs.json"))));
    }
}

TEST_F(Progression, TheMigrationWaitsForTheContentThatItNeeds) {
    Prefs().SetInt("TotalCoins", 70);
    // This environment has no DrawIn, which the merge needs. It must then merge nothing and leave
    // the preference in place, so that the full campaign below can still bring in the 70 coins.
    engine.Load("{use: Definitions/Game, set: {DrawIn: {DrawIn: false}}}");
    EXPECT_EQ(
        Errors(),
        "Unable to find a DrawIn component within the environment to extract old Player Pref information\n");
    EXPECT_EQ(Game::TotalCoins(), 0);
    Start();
    EXPECT_EQ(Game::TotalCoins(), 70);
}
