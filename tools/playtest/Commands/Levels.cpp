/*
 * Plays every matching level in several ways and prints one JSON report for each, then the totals.
 * Levels starts a process for each level, as many at once as there are cores. In it a LevelCheck
 * opens the level once, and each trial then runs in a further process, so that no trial disturbs
 * the next. Results travel back as JSON text, and a process that fails becomes a problem in its
 * level's report instead of ending the command.
 */
#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <thread>

#include "Engine/Core/Failure.h"
#include "Game/Game.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "Platform/Log.h"
#include "playtest/Command.h"
#include "playtest/LevelPlay.h"
#include "playtest/Subprocess.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr int shakyTries = 10;
// Up to two of the ten shaky tries may be lost.
constexpr int shakyWinsNeeded = 8;
constexpr int framesToReadAHint = 100;

double Rounded(float value) { return std::round(value * 100.0) / 100; }

/// The trials of one level. Each starts from the level as it was just opened, in a process of its own.
class LevelCheck {
public:
    // Gives each run its own block of ten shake seeds: run seed 1 takes 1 to 10, run seed 2 takes
    // 11 to 20. The remainder keeps the block's start at or below 99,999,991, so run seed
    // 10,000,001 shakes like run seed 1.
    LevelCheck(const Options& options, const LevelAddress& address)
        : game(options), firstShake((options.seed - 1) % 10'000'000 * shakyTries + 1) {
        OpenLevel(game, address);
    }

    // The unaided trial must come first, because its frame count tells the restart trial when to
    // give up. Unmet expectations pile up in `problems` and do not stop the later trials.
    void FillIn(Json& report) {
        const Trial unaided = Try([&] { return Solve(game); });
        const float allowed = Tandrel::Game::CurrentLevelSegment->leadFor3Stars;
        report["stars"] = unaided.stars;
        report["leadUsed"] = Rounded(unaided.leadUsed);
        report["leadFor3Stars"] = Rounded(allowed);
        // Play runs at 60 frames a second, so 90 frames are reported as 1.5.
        report["seconds"] = Rounded(float(unaided.frames) / 60);
        Expect(unaided.stars == 3, "three stars unaided", unaided);

        const Trial hinted =
            Try([&] { return Solve(game, {.withHint = true, .hesitation = framesToReadAHint}); });
        report["wonWithHint"] = Expect(hinted.stars > 0, "a win with the hint shown", hinted);

        const Trial restarted = Try([&] { return SolveAfterRestart(unaided.frames); });
        report["wonAfterRestart"] = Expect(restarted.stars > 0, "a win after a restart", restarted);

        const Trial idle = Try([&] { return Idle(game); });
        report["wonByIdling"] = idle.stars > 0;
        // A trial that failed has no stars either, so `begun` is needed to keep a crash from
        // passing as a level that idling cannot win.
        Expect(idle.stars == 0 && idle.begun, "no win by idling", idle);

        report["shakyWins"] = CountShakyWins();
        // The trials log in their own processes, so this count holds only the errors from before
        // them.
        if (game.Errors() > 0) problems.push_back("errors were logged while it opened");
        report["problems"] = problems;
    }

private:
    struct Trial {
        int stars = 0, frames = 0;
        float leadUsed = 0;
        bool begun = false;
        std::string story;
    };

    // Plays in a child process and brings the outcome back as a JSON array, whose order must match
    // the fields of Trial. A failure or a crash gives a trial with no stars, not begun, whose
    // story is the failure's text.
    Trial Try(const std::function<Outcome()>& play) {
        try {
            const Json told =
                Json::parse(Subprocess([&] {
                                // The child inherits the errors counted while the level opened, so
                                // only an increase is blamed on this trial.
                                const int earlierErrors = game.Errors();
                                const Outcome outcome = play();
                                if (game.Errors() > earlierErrors)
                                    Fail("errors were logged, and it {}", outcome.Describe());
                                return Json{outcome.stars, outcome.frames, outcome.leadUsed,
                                            outcome.end != Outcome::End::NeverStarted, outcome.Describe()}
                                    .dump();
                            }).Result());
            return {told[0], told[1], told[2], told[3], told[4]};
        } catch (const Failure& failure) {
            return {.story = failure.what()};
        }
    }

    // Returns the condition itself, so that a caller can put it in the report in the same step.
    bool Expect(bool holds, std::string_view what, const Trial& trial) {
        if (!holds) problems.push_back(fmt::format("expected {}: {}", what, trial.story));
        return holds;
    }

    /// Gives up just short of the end, when the level's devices have all had their turn.
    Outcome SolveAfterRestart(int framesToWin) {
        constexpr int framesToPressTheButton = 30;
        // If the unaided win took 600 frames, this attempt stops after 570 and leaves 30 for the
        // button. Ending in any other way than still playing means there was nothing left to
        // restart, and fails the trial.
        const Outcome first = Solve(game, {.maxFrames = framesToWin - framesToPressTheButton});
        if (first.end != Outcome::End::StillPlaying)
            Fail("before it could be restarted, {}", first.Describe());
        game.Tap("ResetLevel");
        // Looks the segment up afresh on each check, so it does not matter whether the restart
        // replaces it.
        if (!game.WaitFor([] { return !Tandrel::Game::CurrentLevelSegment->PlayBegun(); }, 10))
            Fail("it did not restart");
        WaitUntilDrawingIsPossible(game);
        return Solve(game);
    }

    // Counts wins over the run's ten seeds and keeps only the last loss, whose story starts with
    // the script step that repeats it. With eight or nine wins the loss is not reported.
    int CountShakyWins() {
        int wins = 0;
        Trial lost;
        for (uint64_t seed = firstShake; seed < firstShake + shakyTries; ++seed) {
            const Trial trial = Try([&] { return Solve(game, {.shakeSeed = seed}); });
            if (trial.stars > 0) {
                ++wins;
            } else {
                lost = trial;
                lost.story = fmt::format("'shaky {}' {}", seed, trial.story);
            }
        }
        Expect(wins >= shakyWinsNeeded, fmt::format("{} shaky wins", shakyWinsNeeded), lost);
        return wins;
    }

    Driver game;
    /// Each seed of a run has hands of its own.
    uint64_t firstShake;
    std::vector<std::string> problems;
};

// Holds the values for a level whose process fails. Totals reads these keys from every report, so
// a key it counts must have a default here.
Json BlankReport(const LevelAddress& level) {
    const std::string step = level.challenge
                                 ? fmt::format("challenge {}", level.level)
                                 : fmt::format("level {} {} {}", level.season, level.book, level.level);
    return {{"level", level.path},      {"step", step},         {"stars", 0},    {"wonWithHint", false},
            {"wonAfterRestart", false}, {"wonByIdling", false}, {"shakyWins", 0}};
}

struct Totals {
    void Add(const Json& report) {
        ++levels;
        threeStars += report["stars"] == 3;
        wonWithHint += report["wonWithHint"].get<bool>();
        wonAfterRestart += report["wonAfterRestart"].get<bool>();
        wonByIdling += report["wonByIdling"].get<bool>();
        // Starts from ten, the most possible, so the lowest count of any level remains. A level
        // whose process failed counts as 0.
        worstShakyWins = std::min<int>(worstShakyWins, report["shakyWins"]);
        passed &= report["problems"].empty();
    }

    Json Line() const {
        return {{"levels", levels},           {"threeStars", threeStars},
                {"wonWithHint", wonWithHint}, {"wonAfterRestart", wonAfterRestart},
                {"wonByIdling", wonByIdling}, {"worstShakyWins", worstShakyWins}};
    }

    int levels = 0, threeStars = 0, wonWithHint = 0, wonAfterRestart = 0, wonByIdling = 0;
    int worstShakyWins = shakyTries;
    bool passed = true;
};

// The driver lives only while the levels are listed and is gone before the first level's process
// starts. An empty filter matches every path.
std::vector<LevelAddress> LevelsMatching(const Options& options, const std::string& filter) {
    const Driver game(options);
    std::vector<LevelAddress> levels = AllLevels();
    std::erase_if(levels,
                  [&](const LevelAddress& level) { return level.path.find(filter) == std::string::npos; });
    if (levels.empty()) Fail("No level's path contains '{}'", filter);
    return levels;
}

bool Levels(const Options& chosen, const Command::Values& values) {
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "[error] {}\n", line);
    });
    // Each level is played from a new profile, many of them at once.
    Options options = chosen;
    options.device.dataFolder.clear();
    const std::vector<LevelAddress> levels = LevelsMatching(options, values.at("FILTER"));
    // The core count may be given as 0 when unknown; without the floor of one no process would
    // start, and the loop below would read from an empty queue.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());

    Totals totals;
    std::deque<Subprocess> running;
    // Reports are printed in level order, not in the order they finish. With four cores, levels 0
    // to 3 start together, and level 4 starts once level 0 has been collected, even if level 2 was
    // done sooner. The front of the queue is therefore always level `done`.
    for (size_t started = 0, done = 0; done < levels.size(); ++done) {
        for (; started < levels.size() && running.size() < cores; ++started) {
            running.emplace_back([&] {
                Json report = BlankReport(levels[started]);
                LevelCheck(options, levels[started]).FillIn(report);
                return report.dump();
            });
        }
        Json report = BlankReport(levels[done]);
        try {
            report = Json::parse(running.front().Result());
        } catch (const Failure& failure) {
            report["problems"] = Json::array({failure.what()});
        }
        running.pop_front();
        totals.Add(report);
        Print(report.dump());
    }
    Print(totals.Line().dump());
    return totals.passed;
}

const bool registered = Command::Register({"levels",
                                           "Solves every level by its hints, in several ways",
                                           {{"FILTER", "Only the levels whose path contains this"}},
                                           Levels});

}  // namespace
}  // namespace Playtest
