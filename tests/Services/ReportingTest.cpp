/*
 * Checks what the game records about itself, namely analytics lines, crash metadata and play time,
 * and which tunable numbers it takes from a settings file. The tests act through focus changes,
 * the engine's clock and restarts, then read the files or preferences left behind. The order of
 * these steps matters: settings are taken in when the focus returns, and play time is stored when
 * it is lost or the run ends. Both fixture names stand for ServicesFixture and serve to name the
 * suites.
 */
#include <algorithm>

#include "Foundation/Localisation/LocIDs.h"
#include "Game/Game.h"
#include "Game/SaveData/ProfileRecords.h"
#include "LevelPlay/Level/HintLevelRequirement.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Platform/Preferences.h"
#include "Services/RemoteSync.h"
#include "Services/Reporting/AnalyticsManager.h"
#include "Services/Reporting/DiagnosticsManager.h"
#include "Services/Reporting/PlayTimeTracker.h"
#include "Services/ServicesFixture.h"

namespace {

using Quorvant::Diagnostics::DiagnosticsManager;
using Reporting = ServicesFixture;
using RemoteTunables = ServicesFixture;

TEST_F(RemoteTunables, FollowTheFileAndFallBackOnWhatIsAuthored) {
    // Before the scene is loaded there is no authored value to fall back on, so the answer is 0.
    EXPECT_EQ(RemoteSync::JackpotStarsRequired(), 0);
    Start();
    // The authored values are 15 stars and 2 hours. The second row shows that a missing key
    // returns to 15 and does not keep the 20 of the row before. The others hold broken JSON, wrong
    // types, a fraction where a whole number is needed, and numbers too large for an int or a
    // float.
    const struct {
        const char* file;
        int stars;
        float boostHours;
    } cases[] = {
        {R"({"JackpotStarsRequired": 20, "CoinBoostDurationHrs": 0.5, "ScratchieLevelFrequency": 9})", 20,
         0.5f},
        {R"({"CoinBoostDurationHrs": 3})", 15, 3},
        {R"({"JackpotStarsRequired": 20, )", 15, 2},
        {R"({"JackpotStarsRequired": "20", "CoinBoostDurationHrs": true})", 15, 2},
        {R"({"JackpotStarsRequired": 2.5, "CoinBoostDurationHrs": 1e300})", 15, 2},
        {R"({"JackpotStarsRequired": 99999999999})", 15, 2},
    };
    for (auto [file, stars, boostHours] : cases) {
        SetFocus(false);
        Platform::Files::Replace(engine.DataFolder() + "/remote-settings.json", file);
        SetFocus(true);
        EXPECT_EQ(RemoteSync::JackpotStarsRequired(), stars) << file;
        EXPECT_EQ(RemoteSync::CoinBoostDurationHrs(), boostHours) << file;
        // The first row asks for 9, yet the frequency stays at 3, so this key is not taken from
        // the file.
        EXPECT_EQ(RemoteSync::ScratchieLevelFrequency(), 3) << file;
    }
    EXPECT_EQ(RemoteSync::GetHintCost(HintLevelRequirement::High), 75);
    EXPECT_THROW(RemoteSync::GetHintCost(HintLevelRequirement(3)), std::invalid_argument);
}

TEST_F(Reporting, EventsCarryTheirParametersInOrder) {
    Start();
    Tandrel::Game::SetTotalCoins(70);
    Pencil pencil;
    pencil.adCost = 4;
    AnalyticsManager::Instance->OnLevel("Fail");
    AnalyticsManager::Instance->OnPenUnlock(
        "purchase", {.pen = LocIDs::Crayon, .unlocked = true, .adsWatched = 1}, pencil);
    // The literals join into one text with a single line break, so the events must stand on
    // neighbouring lines with their parameters in this order.
    EXPECT_PRED2(
        Holds, DataFile("analytics.jsonl"),
        R"({"event":"levelEvent","params":{"progress":"Fail","stars":0,"season":0,"level":0,)"
        R"("totalStars":0,"totalCoins":70}})"
        "\n"
        R"({"event":"penUnlockEvent","params":{"pen":"Crayon","unlocked":"True","unlockType":"purchase",)"
        R"("adWatchRequired":4,"adWatchViewed":1}})");
}

TEST_F(Reporting, DynamicMetadataIsRefreshedUntilItIsFixed) {
    const auto diagnostics =
        engine.Load("DiagnosticsManager: {dynamicDataRefreshRate: 1}")->Get<DiagnosticsManager>();
    int value = 1;
    const auto read = [&] { return std::to_string(value); };
    // Throws only while the value is 2, so the first reading succeeds and the failure falls in a
    // later refresh.
    diagnostics->AssignMetaData("broken", [&] { return value == 2 ? throw Failure("no value") : "fine"; });
    diagnostics->AssignMetaData("live", read);
    diagnostics->AssignMetaData("pinned", read);
    // Assigning nothing replaces the callback, so the key is written as null and refreshes no
    // longer touch it.
    diagnostics->AssignMetaData("pinned", std::nullopt);
    EXPECT_THROW(diagnostics->AssignMetaData("", "text"), std::invalid_argument);

    value = 2;
    engine.Run(65);
    EXPECT_PRED2(Holds, Errors(), "dynamic meta-data for 'broken' as an exception occurred. no value");
    value = 3;
    // A negative rate stops the refreshing, which is why "live" keeps 2 although the value is
    // already 3.
    diagnostics->SetDynamicDataRefreshRate(-5);
    engine.Run(200);
    engine.Restart();
    for (auto entry : {R"("live": "2")", R"("pinned": null)", R"("application_quitting": "True")"}) {
        EXPECT_PRED2(Holds, DataFile("crash-metadata.json"), entry);
    }
}

TEST_F(Reporting, PlayTimeCountsOnlyTimeWithTheFocusAndOutlastsTheRun) {
    // With no time added by frames, only the 45 second steps below move the clock.
    engine.clock.frameTime = 0;
    engine.Load("PlayTimeTracker: {}");
    for (const bool focused : {false, true, false, true}) {
        SetFocus(focused);
        engine.clock.utcNow += 45;
    }
    // Only the second stretch has been closed by a loss of focus. The fourth is still open, and
    // the restart adds it to make 90.
    EXPECT_EQ(PlayTimeTracker::StoredGlobalPlayTime().TotalSeconds(), 45);
    engine.Restart();
    EXPECT_EQ(Platform::Prefs().GetString("StoredGlobalPlayTime"), "90");
}

TEST_F(Reporting, AStoredPlayTimeIsBoundedAndABadOneIsMendedOnceWithAWarning) {
    constexpr double most = PlayTimeTracker::mostSeconds;
    const std::string prefs = engine.DataFolder() + "/prefs.json";
    // The stored text is raw JSON, so a bare 90 keeps its value but is mended into a string. The
    // upper bound itself is accepted and one second more is cut back to it. Numbers beyond the
    // range of a double go to the nearer end, and -1e-400 counts as 0.
    const struct {
        const char* stored;
        double seconds;
        bool mended;
    } cases[] = {{R"("abc")", 0, true},
                 {R"("-1e300")", 0, true},
                 {R"("1e400")", most, true},
                 {R"("-5")", 0, true},
                 {R"("1e20")", most, true},
                 {R"("nan")", 0, true},
                 {R"("inf")", most, true},
                 {R"("12 s")", 0, true},
                 {R"("")", 0, true},
                 {"90", 90, true},
                 {"-7.5", 0, true},
                 {R"("-1e-400")", 0, true},
                 {R"("3155760001")", most, true},
                 {R"("0.016")", 0.016, false},
                 {R"("3155760000")", most, false},
                 {"true", 0, false}};
    engine.clock.frameTime = 0;
    for (auto [stored, seconds, mended] : cases) {
        // Between two runs, as when the file is edited by hand.
        engine.Restart();
        // The restart before this lets the last run finish its own saving, which could otherwise
        // overwrite the edit; the one after makes a new run read it.
        Platform::Files::Replace(prefs, fmt::format(R"({{"StoredGlobalPlayTime": {}}})", stored));
        engine.Restart();
        engine.Load("PlayTimeTracker: {}");
        engine.TakeWarnings();
        // The clock stands still, so gaining and losing the focus adds nothing but makes the
        // stored value be read and written back.
        SetFocus(true);
        SetFocus(false);
        const auto warnings = engine.TakeWarnings();
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [&](const std::string& line) {
                                            return Holds(line, "'StoredGlobalPlayTime' in " + prefs);
                                        }),
                  mended ? 1 : 0)
            << stored << ": " << testing::PrintToString(warnings);
        EXPECT_EQ(PlayTimeTracker::StoredGlobalPlayTime().TotalSeconds(), seconds) << stored;
        EXPECT_EQ(Platform::Prefs().GetString("StoredGlobalPlayTime"), fmt::format("{}", seconds)) << stored;
        // Two more rounds must stay silent, since the mended value is now a good one.
        for (const bool focused : {true, false, true, false}) SetFocus(focused);
        EXPECT_EQ(engine.TakeWarnings(), std::vector<std::string>{}) << stored;
        EXPECT_EQ(Errors(), "") << stored;
    }
}

}  // namespace
