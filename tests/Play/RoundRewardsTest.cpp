/*
 * Plays rounds to their end and checks what the rewards pay: coins, lucky tickets, the pen and
 * gift meters, jackpot stars and scratch cards. A test usually opens a level, sets the counters
 * just below a threshold, wins with a number of stars, and then taps through or breaks off the
 * phases of PNL_EOR. Many tests restart the game afterwards, because a reward that was due but not
 * yet shown has to be found again in the save. Holdings is the snapshot by which such starts are
 * compared, and KilledAndQuit produces two of them from one moment, one for a killed game and one
 * for a game that quit.
 */
#include <algorithm>
#include <filesystem>

#include "Engine/Assets/Content.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Foundation/UI/Panels/PanelID.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "Platform/Files.h"
#include "Platform/Log.h"
#include "Screens/EndOfRound/EORLuckyPen.h"
#include "Screens/EndOfRound/PNL_Jackpot.h"
#include "Screens/LevelChoice/SketchbookAdvert.h"
#include "Services/RemoteSync.h"
#include "SideGames/Scratchie/PNL_Scratchie.h"
#include "SideGames/Scratchie/ScratchieMask.h"
#include "Support/RewardFixture.h"
#include "playtest/GuessAndScratch.h"

namespace {

using Phase = PNL_EOR::EorPhase;

// Tolerance for the meters, whose sums of decimal fractions are not exact in float: 0.96 + 0.07 -
// 1 only comes close to 0.03.
constexpr float Exact = 1e-4f;

/// What the player holds, as a start finds it.
struct Holdings {
    using Game = Tandrel::Game;

    int coins = 0, hints = 0, tickets = 0, jackpotStars = 0, scratchCards = 0;
    // Fractions of a full meter: reaching 1 pays a pen or a draw, and what is over stays, so 1.03
    // leaves 0.03.
    float penMeter = 0, giftMeter = 0;
    std::string pencils;  // those unlocked, and those bought
    int rating = 0, penStarsPaid = 0;
    bool dipped = false, secondBookUnlocked = false;

    static Holdings Now() {
        // The values follow the order in which the fields are declared. Most are ints, so two that
        // changed places would still compile and would only show as wrong numbers.
        Holdings now{Game::TotalCoins(),      Game::HintsAvailable(),   Game::LuckyTickets(),
                     PNL_EOR::JackpotStars(), Game::ScratchCardsOwed(), Game::LuckyPenProgress(),
                     Game::ItemDrawProgress()};
        // Gives a pencil its number and its marks, so that number 3, unlocked but not bought,
        // becomes "3U ". Two snapshots are equal only if the lookup lists its pencils in the same
        // order both times.
        for (const auto& [id, pen] : Game::Data().PenLookup())
            now.pencils += fmt::format("{}{}{} ", static_cast<int>(id), pen.unlocked ? "U" : "",
                                       pen.purchased ? "B" : "");
        // The rating and the pen payments come from this one level, so a round played on another
        // does not show in them.
        const Tandrel::SaveLevelData& level =
            Game::Data().GetLevelData(Game::Inst->seasonDefinitions.at(0)->seasonID, 0, 0);
        now.rating = level.rating;
        now.penStarsPaid = level.luckyPenAwardedLevel;
        now.dipped = level.hasLuckyDipped;
        now.secondBookUnlocked = Game::Inst->GetSketchbookManuallyUnlocked(0, 1);
        return now;
    }
    // Compares the two meters as exact floats, without the tolerance that the tests use elsewhere.
    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& h) {
        return out << fmt::format(
                   "{{coins {}, hints {}, tickets {}, jackpot stars {}, scratch cards owed {}, pen meter {}, "
                   "gift meter {}, pencils [{}], rating {}, pen paid for {}, dipped {}, second sketchbook "
                   "unlocked {}}}",
                   h.coins, h.hints, h.tickets, h.jackpotStars, h.scratchCards, h.penMeter, h.giftMeter,
                   h.pencils, h.rating, h.penStarsPaid, h.dipped, h.secondBookUnlocked);
    }
};

class RoundRewardsTest : public RewardFixture {
protected:
    /// Wins three stars with a full hand of tickets and both meters about to fill, the first with `Star`.
    void WinEverything() {
        OpenQuickLevel();
        Game::SetLuckyTickets(RemoteSync::LuckyTicketDrawEntry());
        // Three stars pay 0.07 here and the level pays 0.1 below. That makes 1.03 and 1.05, so one
        // pen and one gift fall due, and 0.03 and 0.05 remain.
        Game::SetLuckyPenProgress(0.96f);
        Game::SetItemDrawProgress(0.95f);
        EORLuckyPen::SetNextLuckyPen(Game::PencilLookup().at(Star));
        WinWith(3);
    }
    static Phase Now() { return PNL_EOR::Inst->CurrentPhase(); }
    static bool Showing(const std::string& part) { return Part(*PNL_EOR::Inst, part).IsActive(); }
    static std::string Text(const std::string& part) { return TextOf(*PNL_EOR::Inst, part); }
    // A timeout fails the test, but ASSERT_TRUE returns only from this helper, so the caller's
    // next line still runs.
    void Await(const Predicate& condition) { ASSERT_TRUE(game.WaitFor(condition, 6)); }
    void AwaitButton(const std::string& name) {
        Await([&] { return CanTap(name); });
    }
    static LocIDs NextPen() { return EORLuckyPen::NextLuckyPen()->nameId; }
    /// Ends the game twice from this moment: once as a phone's system does, which leaves the files as they
    /// are, and once as closing the window does. Starts it on each, and leaves it running on the first.
    std::pair<Holdings, Holdings> KilledAndQuit() {
        namespace fs = std::filesystem;
        // The target is emptied first, so that no file of the state before mixes with the copied
        // one.
        const auto copy = [](const std::string& from, const std::string& to) {
            fs::remove_all(to);
            fs::copy(from, to, fs::copy_options::recursive);
        };
        const Platform::Files::TempFolder atKill, atQuit;
        // Has to come before Quit, which saves: this copy is what a kill at this moment would
        // leave on the disk.
        copy(game.DataFolder(), atKill.Path());
        game.Quit();
        copy(game.DataFolder(), atQuit.Path());
        std::pair<Holdings, Holdings> started;
        // The order matters: the killed files come last, so that the game is left running on them.
        // The results go into the pair the other way round, first for the kill and second for the
        // quit.
        for (const auto& [files, holdings] :
             {std::pair{&atQuit, &started.second}, {&atKill, &started.first}}) {
            // The running game saves as it quits, and so before its files are replaced.
            game.Quit();
            copy(files->Path(), game.DataFolder());
            // The snapshot is taken after the start, so it includes whatever the start itself pays
            // of what was still owed.
            game.Restart();
            *holdings = Holdings::Now();
        }
        return started;
    }
};

TEST_F(RoundRewardsTest, APatientPlayerSeesEveryPhaseInTurn) {
    WinEverything();
    game.Tap("SelectItem");
    EXPECT_EQ(Now(), Phase::LuckyTickets);
    // The tickets are gone with the first pick, before its coins have landed.
    EXPECT_EQ(Game::LuckyTickets(), 0);
    EXPECT_EQ(Game::TotalCoins(), 0) << "the token is in the air";
    game.Wait(60);
    // Only the pick has been paid so far. The 200 coins for the three stars follow in a later
    // phase.
    EXPECT_EQ(Game::TotalCoins(), Prize);
    EXPECT_EQ(Text("Prize/Value"), "Seven");
    EXPECT_FALSE(CanTap("BtnNextLevel")) << "a pick is left";
    game.Tap("SelectItem");
    game.Wait(60);
    EXPECT_FALSE(CanTap("SelectItem"));
    game.Tap("TapToContinue");

    Await([] { return Showing("LuckyPen/Offer"); });
    EXPECT_TRUE(Audio::IsPlaying("UI_Goal_Get"));
    // The offer has no hurry: after this wait it is still open for its labels to be read, and it
    // goes on only with Next.
    game.Wait(300);
    EXPECT_EQ(Text("PenName"), "Star Wand");
    EXPECT_EQ(Text("Price/Count"), "1800");
    EXPECT_EQ(DrawingManager::ActivePencil()->nameId, Star);
    EXPECT_FALSE(Lines().empty());
    game.Tap("Next");

    AwaitButton("SelectItem");
    EXPECT_EQ(Now(), Phase::LevelRewards);
    // The offer tried out its pencil through DrawingManager, which has to be released before the
    // next phase.
    EXPECT_FALSE(DrawingManager::Inst->Enabled() || DrawingManager::InPreviewMode());
    game.Tap("SelectItem");
    game.Wait(60);
    game.Tap("ClosePopup");
    AwaitButton("NextLevel");
    // 0.96 + 0.07 passes 1 and leaves 3%, and 0.95 + 0.1 leaves 5%.
    EXPECT_EQ(Text("LuckyPen/Percent"), "3%");
    EXPECT_EQ(Text("LevelRewards/Percent"), "5%");
    TapThrough();
    EXPECT_EQ(Game::Inst->CurrentLevelIndex(), 1);
    // 200 for the stars, two picks for the tickets and one for the gift.
    EXPECT_EQ(Game::TotalCoins(), 200 + 3 * Prize);
}

TEST_F(RoundRewardsTest, EachStarPaysThePenMeterOnceAndEachLevelTheGiftMeterOnce) {
    // The rounds share one save, so the meter column is a running total. The first star pays 0.03,
    // the same star again pays nothing, three stars add 0.02 for each of the two new ones, which
    // makes 0.07, and the last round adds nothing. The gift meter gets its 0.1 in the first round
    // alone.
    const struct {
        int stars;
        float penMeter;
        bool penPhase;
    } rounds[] = {{1, 0.03f, true}, {1, 0.03f, false}, {3, 0.07f, true}, {3, 0.07f, false}};
    for (const auto& round : rounds) {
        OpenQuickLevel();
        WinWith(round.stars);
        AwaitButton("BtnNextLevel");
        // Next belongs to the pen phase, which a round without a new star skips.
        if (CanTap("Next")) game.Tap("Next");
        AwaitButton("NextLevel");
        EXPECT_EQ(Showing("LuckyPen"), round.penPhase);
        TapThrough();
        EXPECT_NEAR(Game::LuckyPenProgress(), round.penMeter, Exact);
        EXPECT_NEAR(Game::ItemDrawProgress(), 0.1f, Exact);
    }
    const LocIDs promised = NextPen();
    // The first pass asks again in the same game, the other two after a restart each: a promised
    // pencil must not be drawn anew.
    for (int run = 0; run < 3; ++run, game.Restart()) EXPECT_EQ(NextPen(), promised);
}

TEST_F(RoundRewardsTest, AHurriedMeterEndsEvenWhenNoTimePasses) {
    OpenQuickLevel();
    WinWith(3);
    Await([] { return Now() == Phase::LuckyPen; });
    // With the clock stopped, a meter that waited for elapsed time would never arrive, so the tap
    // itself has to finish it.
    Time::SetScale(0);
    game.Tap("HurrayCurrentPhase");
    game.Wait(2);
    EXPECT_EQ(Now(), Phase::LevelRewards);
    // The tap ended the pen phase only. The gift meter has not moved yet, and it takes the second
    // tap to bring it to 10%.
    EXPECT_EQ(Text("LevelRewards/Percent"), "0%");
    game.Tap("HurrayCurrentPhase");
    game.Wait(2);
    EXPECT_EQ(Text("LevelRewards/Percent"), "10%");
}

TEST_F(RoundRewardsTest, PaymentsOfSeveralMetersGiveAPenOrADrawForEach) {
    // The second pass leaves without touching a box, and the checks are the same for both: a draw
    // is paid whether or not it was watched.
    for (const bool watched : {true, false}) {
        OpenQuickLevel();
        // Three stars now pay 2.2 + 2 * 0.02 = 2.24, which is two pens and 0.24 over. The 2.5
        // below makes two draws and leaves 0.5.
        RemoteSync::SetLuckyPenMinimumEarning(2.2f);
        RemoteSync::SetLuckyItemDrawEarning(2.5f);
        WinWith(3);
        for (int offer = 0; offer < 2; ++offer) {
            Await([] { return Showing("LuckyPen/Offer"); });
            game.Tap("Next");
        }
        Await([] { return Now() == Phase::LevelRewards; });
        for (int draw = 0; draw < 2 && watched; ++draw) game.Tap("SelectItem");
        game.Restart();
        EXPECT_TRUE(Pen(Star).Unlocked() && Pen(Log).Unlocked());
        EXPECT_NEAR(Game::LuckyPenProgress(), 0.24f, Exact);
        EXPECT_NEAR(Game::ItemDrawProgress(), 0.5f, Exact);
        EXPECT_EQ(Game::TotalCoins(), 200 + 2 * Prize);
        Game::ResetSaveData();
    }
}

TEST_F(RoundRewardsTest, AnAbsurdRemotePaymentStillLetsTheRoundEnd) {
    OpenQuickLevel();
    // In float, 1e38 - 1 is still 1e38, so a meter counted down draw by draw would never run out.
    // The ten prizes expected below are the limit on what one such payment gives.
    RemoteSync::SetLuckyItemDrawEarning(1e38f);
    WinWith(3);
    Await([] { return Now() == Phase::LevelRewards; });
    game.Restart();
    EXPECT_EQ(Game::TotalCoins(), 200 + 10 * Prize);
}

TEST_F(RoundRewardsTest, HostileTunablesAreIgnoredOnceEachAndTheProfileStaysInRange) {
    // A row holds the key, the number as it is written into the settings file, a reader for the
    // value in force, and the authored value that must survive. The readers return double so that
    // whole and fractional settings fit into one table.
    const struct {
        const char* key;
        const char* value;
        double (*read)();
        double authored;
    } hostile[] = {
        {"CoinBoostDurationHrs", "-5", [] { return double(RemoteSync::CoinBoostDurationHrs()); }, 2},
        {"CoinBoostDurationMultiplier", "1e30",
         [] { return double(RemoteSync::CoinBoostDurationMultiplier()); }, 1},
        {"JackpotStarsRequired", "-2147483647", [] { return double(RemoteSync::JackpotStarsRequired()); },
         15},
        {"RateMeLevel", "-1", [] { return double(RemoteSync::RateMeLevel()); }, 8},
        {"LuckyTicketDrawEntry", "0", [] { return double(RemoteSync::LuckyTicketDrawEntry()); }, 3},
        {"LocalNotificationHrs1", "-48", [] { return double(RemoteSync::LocalNotificationHrs1()); }, 48},
        {"LocalNotificationHrs2", "3.4e38", [] { return double(RemoteSync::LocalNotificationHrs2()); }, 168},
        {"DrawInRewardLevels", "0", [] { return double(RemoteSync::DrawInRewardLevels()); }, 3},
        {"LuckyPenMinimumEarning", "-1", [] { return double(RemoteSync::LuckyPenMinimumEarning()); }, 0.03},
        {"LuckyPenAdditionalPerStar", "1e9", [] { return double(RemoteSync::LuckyPenAdditionalPerStar()); },
         0.02},
        {"LuckyItemDrawEarning", "3.4e38", [] { return double(RemoteSync::LuckyItemDrawEarning()); }, 0.1},
        {"LowHintCost", "-100", [] { return double(RemoteSync::LowHintCost()); }, 25},
        {"MidHintCost", "2147483647", [] { return double(RemoteSync::MidHintCost()); }, 50},
        {"HighHintCost", "-2147483647", [] { return double(RemoteSync::HighHintCost()); }, 75},
    };
    std::vector<std::string> warnings;
    // Collects the warnings and still hands each line to the sink that was there before.
    const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
        if (previous) previous(level, line);
    });
    // The closing brace is left off until the file is written. Its size is 1 only before the first
    // row, so that row gets no comma: {"CoinBoostDurationHrs": -5, and so on.
    std::string file = "{";
    for (const auto& row : hostile)
        file += fmt::format("{}\"{}\": {}", file.size() > 1 ? ", " : "", row.key, row.value);
    // Twice, as when the game regains the focus: a value that stays wrong is reported only the first time.
    for (int reload = 0; reload < 2; ++reload) {
        // The file changes while the game is out of focus, and the return of the focus makes it
        // read the settings again.
        game.SetFocus(false);
        Platform::Files::Replace(game.DataFolder() + "/remote-settings.json", file + "}");
        game.SetFocus(true);
    }
    // The collecting sink refers to locals of this test, so it must be taken off before they go
    // out of scope.
    Log::SetSink(previous);
    for (const auto& row : hostile) {
        // A float of 0.03 widened to double is not quite 0.03, hence the small tolerance.
        EXPECT_NEAR(row.read(), row.authored, 1e-6) << row.key;
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [&](const std::string& line) {
                                            // With the quotes, only the whole key counts and not a
                                            // longer one that contains it. A count of 0 would mean
                                            // that the value was dropped silently, and 2 that the
                                            // second reload complained again.
                                            return line.find(fmt::format("'{}'", row.key)) != line.npos;
                                        }),
                  1)
            << row.key;
    }

    // The counters that the tunables drive come out of a round as the authored values make them.
    OpenQuickLevel();
    // One ticket short of the authored three, so no draw takes place: the two are still there
    // afterwards and the coins are the 200 for the stars alone.
    Game::SetLuckyTickets(2);
    WinWith(3);
    TapThrough();
    EXPECT_EQ(PNL_EOR::JackpotStars(), 3);
    EXPECT_EQ(Game::LuckyTickets(), 2);
    EXPECT_NEAR(Game::LuckyPenProgress(), 0.07f, Exact);
    EXPECT_NEAR(Game::ItemDrawProgress(), 0.1f, Exact);
    EXPECT_EQ(Game::TotalCoins(), 200);
}

TEST_F(RoundRewardsTest, AJackpotCountStoredOutOfRangeComesBackIntoIt) {
    // The count is brought into 0 to 15 before the three stars are added, and again after: -1
    // counts as 0 and gives 3, while 14 + 3 stops at 15. For the largest int the order also
    // matters because adding 3 to it first would overflow.
    const struct {
        int stored, afterThreeStars;
    } counts[] = {{-2147483647, 3}, {-1, 3}, {11, 14}, {14, 15}, {2147483647, 15}};
    for (const auto& count : counts) {
        Game::Data().WriteKeyedInt("JackpotStars", count.stored);
        // Reading gives the value in range while the stored one is still as it was written. The
        // raw read after the round shows that the corrected count has been saved.
        EXPECT_EQ(PNL_EOR::JackpotStars(), std::clamp(count.stored, 0, 15)) << count.stored;
        OpenQuickLevel();
        WinWith(3);
        TapThrough();
        EXPECT_EQ(Game::Data().ReadKeyedInt("JackpotStars"), count.afterThreeStars) << count.stored;
    }
}

TEST_F(RoundRewardsTest, TheLuckyPenIsALockedOneThenAnUnboughtOneAndThenThePhaseIsOver) {
    // The promise is broken on purpose by the next line, since a pencil that is unlocked by other
    // means can no longer be given. Log is then the one still locked. Once both are unlocked, the
    // one not yet bought is offered again, which is Star.
    EORLuckyPen::SetNextLuckyPen(Game::PencilLookup().at(Star));
    Pen(Star).SetUnlocked(true);
    EXPECT_EQ(NextPen(), Log) << "the promised one was won elsewhere";
    Pen(Log).SetUnlocked(true);
    Pen(Log).SetPurchased(true);
    EXPECT_EQ(NextPen(), Star);
    Pen(Star).SetPurchased(true);

    OpenQuickLevel();
    WinWith(3);
    TapThrough();
    // With both bought there is nothing to fill the meter for: the win adds nothing to it, and the
    // round still leads on to the next level.
    EXPECT_EQ(Game::LuckyPenProgress(), 0);
    EXPECT_EQ(Game::Inst->CurrentLevelIndex(), 1);
}

TEST_F(RoundRewardsTest, ThePencilScreenBorrowsTheScribbleFromAnOffer) {
    OpenQuickLevel();
    Game::SetLuckyPenProgress(0.96f);
    EORLuckyPen::SetNextLuckyPen(Game::PencilLookup().at(Star));
    WinWith(3);
    Await([] { return Now() == Phase::LuckyPen; });
    // First before the offer has opened, and then during it.
    for (int visit = 0; visit < 2; ++visit) {
        game.Tap("BtnPencils");
        game.Wait(120);
        EXPECT_EQ(DrawingManager::ActivePencil()->nameId, Gray);
        game.Back();
        game.Wait(120);
        EXPECT_EQ(DrawingManager::ActivePencil()->nameId, Star);
        EXPECT_FALSE(Lines().empty());
    }
    TapThrough();
    EXPECT_FALSE(DrawingManager::InPreviewMode());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(RoundRewardsTest, APhaseMovesOnByItselfButNotWhileThePencilsCoverIt) {
    // The shipped layout is kept under a second name, because the file written next takes its
    // place and has to build on it through `use` without naming itself.
    Write("ShippedEOR.yaml", Content::ReadFile("Screens/EOR", ".yaml"));
    Write("Screens/EOR.yaml", R"(
use: ShippedEOR
PNL_EOR:
  autoProgressionSettings: [{phase: LuckyTickets, moveOnAfterSeconds: 2}, {phase: LevelRewards, moveOnAfterSeconds: 2}])");
    // The changed layout is there for a newly started game.
    game.Restart();
    OpenQuickLevel();
    Game::SetLuckyTickets(RemoteSync::LuckyTicketDrawEntry());
    WinWith(1);
    game.Tap("SelectItem");
    game.Tap("SelectItem");
    game.Tap("TapToContinue");
    // StarsEarned has no timer in the settings above, so only one left running from LuckyTickets
    // could end it during this wait.
    game.Wait(200);
    EXPECT_EQ(Now(), Phase::StarsEarned) << "the timer belonged to the phase before";

    game.Tap("Next");
    AwaitButton("NextLevel");
    game.Tap("BtnPencils");
    // Long enough for the timer of LevelRewards to run out, had the pencil screen not held it
    // back. After Back the panel closes without another tap.
    game.Wait(300);
    EXPECT_TRUE(PNL_EOR::Active());
    game.Back();
    Await([] { return !PNL_EOR::Active(); });
}

TEST_F(RoundRewardsTest, EachDrawCountsItsCuesFromTheFirst) {
    for (int round = 0; round < 2; ++round) {
        WinEverything();
        game.Tap("SelectItem");
        // The second round must start with cue 01 as well. A count carried over from the first
        // would play a later one.
        Await([] { return Audio::IsPlaying("UI_EOR_Stars_Seq_01"); });
        game.Back();
        Settle();
    }
}

TEST_F(RoundRewardsTest, APurseShowsTheCoinsThatItHeld) {
    // Every reward definition is replaced, so it does not matter which one the draw deals.
    for (const std::string& reward : Content::List("Definitions/Rewards", ".yaml"))
        Write(
            reward + ".yaml",
            "{type: RandomCoinsReward, minimumPossibleCoins: 30, overrideRewardInfo: {title: Reward_Purse}}");
    game.Restart();
    WinEverything();
    game.Tap("SelectItem");
    Await([] { return Game::TotalCoins() > 0; });
    EXPECT_TRUE(Showing("Prize/Value"));
    // The amount is random, so the label is compared with the player's coins. That works because
    // they started at 0 and nothing but this purse has landed yet.
    EXPECT_EQ(Text("Prize/Value"), fmt::format("+{}", Game::TotalCoins()));
}

TEST_F(RoundRewardsTest, ADealWithNoBoxEndsItsPhase) {
    // None of these rewards has anything to show in a box, so both the tickets' phase and the
    // gift's have to end without a pick.
    for (const std::string& reward : Content::List("Definitions/Rewards", ".yaml"))
        Write(reward + ".yaml", "type: HintsReward");
    game.Restart();
    WinEverything();
    TapThrough();
    EXPECT_EQ(Game::TotalCoins(), 200);
    // One for each of the two deals, the tickets' and the gift's.
    expectedErrors = 2;
}

TEST_F(RoundRewardsTest, WhatARoundNeverReachedIsStillDueTheNextTime) {
    WinEverything();
    // Left at once, before a pick or a meter. The second win then brings all three prizes and the
    // pencil, but the 200 coins for the stars only once.
    game.Back();
    Settle();
    OpenQuickLevel();
    WinWith(3);
    TapThrough();
    EXPECT_EQ(Game::TotalCoins(), 200 + 3 * Prize);
    EXPECT_TRUE(Pen(Star).Unlocked());
}

// Runs with the name of one way to leave a round. Leave carries it out, and the test then restarts
// the game and compares what was kept.
class LeavingRewardsTest : public RoundRewardsTest, public testing::WithParamInterface<std::string> {
protected:
    void Leave() {
        const std::string& way = GetParam();
        if (way == "Quit" || way == "Kill") return;  // which the restart does
        if (way == "Hurry") {
            // A finger hammers on the boxes and on the button, whether or not they are there.
            for (int frame = 0; frame < 1200 && PNL_EOR::Active(); ++frame) {
                // The panel is checked before each press, because the one before may have closed
                // it and the rest would land on the next screen.
                for (const Vec2& place :
                     {Vec2(0.42f, 0.5f), Vec2(0.6f, 0.5f), Vec2(0.72f, 0.5f), Vec2(0.9f, 0.09f)})
                    if (PNL_EOR::Active()) game.Click(game.PixelAt(place));
            }
            ASSERT_FALSE(PNL_EOR::Active());
            return;
        }
        // The remaining names, Retry, Back and Home, are those of buttons without their "Btn".
        way == "Next" ? TapThrough() : way == "BackKey" ? game.Back() : game.Tap("Btn" + way);
        game.Wait(60);
        // The tickets were spent, and their card comes first whichever way the round is left.
        if (way != "Next") {
            ASSERT_TRUE(Shows("Scratchie"));
            EXPECT_FALSE(DrawingManager::Inst->Enabled());
            game.Tap("NoThanks");
            game.Wait(60);
        }
        EXPECT_FALSE(Shows("EOR") || Shows("Scratchie") || DrawingManager::InPreviewMode());
        EXPECT_TRUE(Lines().empty());
        // Drawing may be on only if the way out led into a level, which is where the HUD shows.
        EXPECT_EQ(DrawingManager::Inst->Enabled(), Shows("HUD"));
    }
};

TEST_P(LeavingRewardsTest, KeepsWhatWasEarnedExactlyOnce) {
    // Each moment leads on from the one before.
    const std::pair<const char*, Action> moments[] = {
        {"before a pick", [&] { game.Tap("SkipDance"); }},
        {"with the first token in the air", [&] { game.Tap("SelectItem"); }},
        {"with the last token in the air", [&] { game.Tap("SelectItem"); }},
        {"among the stars", [&] { game.Tap("BtnNextLevel"); }},
        {"before the pen meter moves", [&] { Await([] { return Now() == Phase::LuckyPen; }); }},
        {"while the pen meter moves", [&] { game.Wait(20); }},
        {"during the offer", [&] { AwaitButton("Next"); }},
        {"after the offer", [&] { game.Tap("Next"); }},
        {"before the gift meter moves", [&] { Await([] { return Now() == Phase::LevelRewards; }); }},
        {"before the gift is picked", [&] { AwaitButton("SelectItem"); }},
        {"with the gift's token in the air", [&] { game.Tap("SelectItem"); }},
        {"with the gift open", [&] { game.Wait(40); }},
        {"at the end", [&] { game.Tap("BtnHideCurrentPopup"); }}};
    // Plays a new round for each moment, with the actions up to and including it: the first round
    // does one action, the last does all thirteen. An action therefore relies on the ones listed
    // before it.
    for (const auto* last = std::begin(moments); last != std::end(moments); ++last) {
        SCOPED_TRACE(last->first);
        WinEverything();
        for (const auto* moment = moments; moment <= last; ++moment) moment->second();
        Leave();
        // Read before the restart, because the phase reached decides below which payments are due.
        const Phase reached = Now();
        // KilledAndQuit leaves the game running on the files of the kill, so the checks below hold
        // for those.
        if (GetParam() == "Kill")
            KilledAndQuit();
        else
            game.Restart();

        // Depends on the order of the phases in the enum. Entering a phase is what pays its meter,
        // so it makes no difference whether the animation was seen to its end.
        const bool pen = reached >= Phase::LuckyPen, gift = reached >= Phase::LevelRewards;
        // The two ticket picks count even if the round was left before a box was touched. The gift
        // is the third prize.
        EXPECT_EQ(Game::TotalCoins(), 200 + (gift ? 3 : 2) * Prize);
        EXPECT_EQ(Game::LuckyTickets(), 0);
        EXPECT_EQ(Game::TotalStars(), 3);
        EXPECT_EQ(Pen(Star).Unlocked(), pen);
        EXPECT_FALSE(Pen(Log).Unlocked());
        // Once Star has been given, the promise passes to Log, the pencil that is still locked.
        EXPECT_EQ(NextPen(), pen ? Log : Star);
        EXPECT_NEAR(Game::LuckyPenProgress(), pen ? 0.03f : 0.96f, Exact);
        EXPECT_NEAR(Game::ItemDrawProgress(), gift ? 0.05f : 0.95f, Exact);
        Game::ResetSaveData();
    }
}

// The last argument puts the way into the test's name. GoogleTest takes only letters, digits and
// underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(, LeavingRewardsTest,
                         testing::Values("Next", "Hurry", "Retry", "Back", "Home", "BackKey", "Quit", "Kill"),
                         [](const auto& way) { return way.param; });

using KillTest = RoundRewardsTest;

// Takes each row to its moment twice. The first time the game is ended there, by a kill and by
// quitting, and both starts must find the same. The second time the round is played on, and its
// result is the limit for what the kill may have kept.
TEST_F(KillTest, AtAnyMomentOfARoundItsEndKeepsWhatQuittingThereKeepsAndNoMoreThanPlayingOnGives) {
    const int required = RemoteSync::JackpotStarsRequired();
    // The jackpot's panel has to spin and be closed before the round's own buttons can be tapped,
    // and it gets a longer limit than Await gives.
    const auto collectAndPlayOn = [&] {
        ASSERT_TRUE(game.WaitFor([&] { return CanTap("BtnClose"); }, 60));
        game.Tap("BtnClose");
        TapThrough();
    };
    // A round whose level rewards' meter this win fills.
    const auto winWithTheGiftDue = [&](int stars) {
        OpenQuickLevel();
        Game::SetItemDrawProgress(0.95f);
        WinWith(stars);
    };
    const struct Row {
        const char* moment;
        Action play;
        /// That something is owed, and not yet given, at that moment.
        Predicate atStake;
        /// What the start after the kill has to give.
        std::function<bool(const Holdings&)> kept = [](const Holdings&) { return true; };
        /// Everything that the round pays has been decided: playing on gives exactly what the kill kept.
        /// Otherwise the rest is still due the next time, and playing on may only give more.
        bool decided = false;
        /// How a patient player goes on from that moment to the end of the round.
        Action playOn = nullptr;
    } rows[] = {
        {"the win dance", [&] { WinEverything(); }, [] { return Game::TotalCoins() == 0; }},
        {"the coins' flight",
         [&] {
             OpenQuickLevel();
             WinWith(3);
             // Stops at the first coins to land, so that part of the 200 is still in the air.
             Await([] { return Game::TotalCoins() > 0; });
         },
         [] { return Game::TotalCoins() < 200; },
         [](const Holdings& start) { return start.coins == 200 && start.rating == 3; }},
        {"the lucky tickets' boxes",
         [&] {
             WinEverything();
             game.Tap("SkipDance");
             game.Tap("SelectItem");
         },
         [] { return Game::LuckyTickets() == 0 && Game::TotalCoins() == 0; },
         // The card that they paid for is owed with them spent.
         [](const Holdings& start) { return start.tickets == 0 && start.scratchCards == 1; }},
        {"the gift's boxes",
         [&] {
             // The meter has gone from 0.95 to 0.05 by the time the boxes are up, so the gift is
             // owed although none is picked. One star pays 50 coins, and the start adds the prize.
             winWithTheGiftDue(1);
             AwaitButton("Next");
             game.Tap("Next");
             AwaitButton("SelectItem");
         },
         [] { return Now() == Phase::LevelRewards && Game::ItemDrawProgress() < 0.1f; },
         [](const Holdings& start) { return start.coins == 50 + Prize; }, true},
        // Three stars move on by themselves, and the round's coins are still landing, each with a save, when
        // the boxes are dealt.
        {"the gift's boxes, with the round's coins landing",
         [&] {
             winWithTheGiftDue(3);
             game.Wait(300);
         },
         [&] { return Now() == Phase::LevelRewards && CanTap("SelectItem"); },
         [](const Holdings& start) { return start.coins == 200 + Prize; }, true},
        {"the lucky pen's offer",
         [&] {
             OpenQuickLevel();
             Game::SetLuckyPenProgress(0.96f);
             WinWith(3);
             Await([] { return Showing("LuckyPen/Offer"); });
         },
         [] { return Pen(Star).Unlocked() || Pen(Log).Unlocked(); }},
        {"the jackpot's spin",
         [&] {
             OpenQuickLevel();
             // One star short, so the single star of this win completes the count. The spin sets
             // it to 0 before the prize is given, which is the gap that this row tests.
             PNL_EOR::SetJackpotStars(required - 1);
             WinWith(1);
             game.Tap("BtnJackpot");
             game.Wait(30);
         },
         [] { return PNL_EOR::JackpotStars() == 0 && PNL_Jackpot::Inst->IsActiveAndEnabled(); }, nullptr,
         false, collectAndPlayOn},
        {"the advert's respin",
         [&] {
             OpenQuickLevel();
             PNL_EOR::SetJackpotStars(required - 1);
             WinWith(1);
             // Fixes the random numbers at 0, so that the spin ends where another one is offered
             // for an advert.
             Random::SetSource([] { return 0.f; });
             game.Tap("BtnJackpot");
             AwaitButton("BtnSpin");
             game.Tap("BtnSpin");
             game.Tap("CollectAdvertReward");
         },
         [] { return PNL_Jackpot::Inst->IsActiveAndEnabled(); }, nullptr, false, collectAndPlayOn},
        {"the sketchbook's advert",
         [&] {
             game.Tap("BtnTapToPlay");
             Settle();
             Game::Inst->SetCurrentSketchbookIndex(1);
             OfferSketchbookAdvert([] {});
             // The advert has been watched, yet the book is still locked at this moment: the
             // unlock must be on the disk before it takes effect in the game.
             game.Tap("CollectAdvertReward");
         },
         [] { return !Game::Inst->GetSketchbookManuallyUnlocked(0, 1); },
         [](const Holdings& start) { return start.secondBookUnlocked; }, true, [&] { game.Wait(600); }},
        {"the scratch card's payout",
         [&] {
             OpenQuickLevel();
             Game::SetLuckyTickets(RemoteSync::LuckyTicketDrawEntry());
             WinWith(1);
             TapToEnd();
             game.Until(PanelID::Scratchie);
             Playtest::ScratchOver(game, PNL_Scratchie::Inst->mask->Owner());
             // Ends while the card is still the current one, with its payout under way. Playing on
             // means waiting until it is gone.
             game.Wait(100);
         },
         [] { return static_cast<bool>(PNL_Scratchie::CurrentScratchie); }, nullptr, true,
         [&] { Await([] { return !PNL_Scratchie::CurrentScratchie; }); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moment);
        // Twice from the same start, so that the same seed deals the same boxes and spins the same prizes.
        game.Restart();
        row.play();
        ASSERT_TRUE(row.atStake());
        const auto [killed, quit] = KilledAndQuit();
        // Nothing that matters may depend on the save made while quitting.
        EXPECT_EQ(killed, quit);
        // Rows with a random prize pass nullptr here, as no fixed amount can be expected of them.
        if (row.kept) {
            EXPECT_TRUE(row.kept(killed)) << killed;
        }
        // A second start on the same files must not pay again what the first one paid.
        game.Restart();
        EXPECT_EQ(Holdings::Now(), killed) << "what the first start gave is saved";
        Game::ResetSaveData();

        game.Restart();
        row.play();
        // Rows without their own way on are tapped through like any other round.
        row.playOn ? row.playOn() : TapThrough();
        game.Restart();
        const Holdings played = Holdings::Now();
        if (row.decided) {
            EXPECT_EQ(killed, played) << "played on";
        } else {
            // What the kill left undecided can still be won later, so playing on may give more
            // coins and hints but never less.
            EXPECT_LE(killed.coins, played.coins) << killed << " played on: " << played;
            EXPECT_LE(killed.hints, played.hints) << killed << " played on: " << played;
        }
        Game::ResetSaveData();
    }
}

TEST_F(KillTest, APurseHoldsWhatItWasDealtWithHoweverTheGameEnds) {
    // With 30 to 3000 coins in a purse, a second roll at the start would hardly agree with the
    // first. Equal results mean that the amount was saved when the box was dealt.
    for (const std::string& reward : Content::List("Definitions/Rewards", ".yaml"))
        Write(reward + ".yaml",
              "{type: RandomCoinsReward, minimumPossibleCoins: 30, maximumPossibleCoins: 3000}");
    game.Restart();
    WinEverything();
    game.Tap("SkipDance");
    game.Tap("SelectItem");
    const auto [killed, quit] = KilledAndQuit();
    EXPECT_EQ(killed, quit);
    // Only one box was touched, but two picks were due, so at least 60 coins come on top of the
    // 200.
    EXPECT_GE(killed.coins, 200 + 2 * 30) << "both picks were paid";
}

TEST_F(KillTest, AReplayAfterTheGameWasKilledPaysNothingTwice) {
    OpenQuickLevel();
    WinWith(3);
    Await([] { return Game::TotalCoins() > 0; });
    // Takes the killed half of the pair. The game is still running on those files, so the replay
    // below starts from them.
    const Holdings killed = KilledAndQuit().first;
    EXPECT_EQ(killed.coins, 200);
    OpenQuickLevel();
    WinWith(3);
    TapThrough();
    const Holdings replayed = Holdings::Now();
    // The start after the kill paid the stars in full, so the same three stars earn no more coins.
    EXPECT_EQ(replayed.coins, killed.coins);
    EXPECT_EQ(replayed.rating, 3);
}

}  // namespace
