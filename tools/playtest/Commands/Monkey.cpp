/*
 * Plays random moves in a child process, then checks that the first level can still be reached and
 * won. LetLoose picks the folders, starts the child and prints its report; MonkeyRun writes each
 * step to a script file before playing it. The script is on disk before anything can go wrong, so
 * the parent can print it even when the child crashed or hung. A run passes when it has no failure
 * and logged no errors.
 */
#include "playtest/Monkey/Monkey.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/Failure.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Scene.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Game/Game.h"
#include "Platform/Log.h"
#include "playtest/Command.h"
#include "playtest/Script.h"
#include "playtest/Subprocess.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

/// Real seconds for one step, after which the game is taken to hang.
constexpr unsigned hangAfter = 900;

// An option that was left out arrives as an empty word and counts as 0.
int CountOf(const Command::Values& values, const std::string& name) {
    const std::string& word = values.at(name);
    return word.empty() ? 0 : ParseCount(word);
}

/// One run. Each step goes to the script's file before it is played, so that even a crash leaves it there.
class MonkeyRun {
public:
    // Begins the script with a comment line that holds the seed, size, time and language, which
    // are needed to play the steps again under the same conditions.
    MonkeyRun(const Options& options, const std::string& scriptPath, int kills)
        : script(scriptPath), game(options), monkey(game, options.seed), kills(kills) {
        if (!script) Fail("Cannot write {}", scriptPath);
        script << fmt::format(
            "# playtest --seed {} --size {}x{} --now {} --device-language {} run\n", options.seed,
            options.size.x, options.size.y,
            TimeUtils::Format(DateTime::FromUnixSeconds(options.utcNow), "yyyy-MM-ddTHH:mm:ssZ"),
            options.device.language);
    }

    // A failure cuts the run short but still yields a report with what was seen until then. The
    // game quits before the report is made, so errors logged while quitting count too. "stuck"
    // means a failure without any logged error.
    Json Report(int frames, int levelsFirst) {
        std::string failure;
        try {
            Do("watch");
            if (levelsFirst > 0) Do(fmt::format("campaign {}", levelsFirst));
            Roam(frames);
            Do("focus on\nrelease\nchoose 0 0 0\nwin");
        } catch (const Failure& caught) {
            failure = caught.what();
        }
        game.Quit();
        Json report{{"frames", roamed},           {"screens", screens},
                    {"popups", popups},           {"stars", stars},
                    {"mostObjects", mostObjects}, {"stuck", !failure.empty() && game.Errors() == 0},
                    {"errors", game.Errors()}};
        if (!failure.empty()) report["failure"] = failure;
        return report;
    }

private:
    // Spreads the kills evenly and puts none at the end: 1000 frames with 3 kills give an interval
    // of 250, and kills at 250, 500 and 750. A move may overshoot its mark, so the kill comes
    // after the first move that reaches it, at most one per move.
    void Roam(int frames) {
        const long start = game.Frames();
        const long killEvery = frames / (kills + 1);
        long nextKill = killEvery;
        while (roamed < frames) {
            Do(monkey.NextMove());
            roamed = std::min<long>(frames, game.Frames() - start);
            if (kills > 0 && roamed >= nextKill && roamed < frames) {
                Do("kill");
                nextKill += killEvery;
            }
            // Screens and popups are noted only between moves, so one that opens and closes within
            // a single move is not counted.
            for (const std::string& screen : game.Screens()) screens.insert(screen);
            if (!game.Popup().empty()) popups.insert(game.Popup());
            stars = Tandrel::Game::TotalStars();
            mostObjects = std::max(mostObjects, Scene::ObjectCount());
        }
    }

    // A move may hold several steps. Each is flushed to the file by endl before it is played, and
    // sets the alarm anew, which ends the process if the step hangs. The last step's alarm also
    // covers quitting.
    void Do(const std::string& move) {
        for (const std::string_view step : Split(move, '\n')) {
            script << step << std::endl;
            alarm(hangAfter);
            Play(game, step, {}, ++lines);
        }
    }

    std::ofstream script;
    int lines = 1;
    Driver game;
    Monkey monkey;
    int kills;
    long roamed = 0;
    int stars = 0, mostObjects = 0;
    std::set<std::string> screens, popups;
};

bool LetLoose(const Options& chosen, const Command::Values& values) {
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "[error] {}\n", line);
    });
    const int frames = CountOf(values, "--frames"), levelsFirst = CountOf(values, "--after"),
              kills = CountOf(values, "--kills");
    // Must outlive the child and the reading of the script below, since the script lies in this
    // folder unless a path was given.
    const Platform::Files::TempFolder scratch;
    Options options = chosen;
    if (options.device.dataFolder.empty()) options.device.dataFolder = scratch.Path() + "/data";
    const std::string& kept = values.at("--script");
    const std::string scriptPath = kept.empty() ? scratch.Path() + "/script" : kept;

    Json report;
    try {
        report =
            Json::parse(Subprocess([&] {
                            return MonkeyRun(options, scriptPath, kills).Report(frames, levelsFirst).dump();
                        }).Result());
    } catch (const Failure& crash) {
        // The child is gone with its counts, so they are null, and the "failure" entry makes the
        // run fail.
        report = {{"frames", nullptr},
                  {"screens", nullptr},
                  {"stuck", true},
                  {"errors", nullptr},
                  {"failure", crash.what()}};
    }
    const bool passed = !report.contains("failure") && report["errors"] == 0;
    if (!passed)
        fmt::print(stderr, "This script repeats the run:\n{}",
                   Platform::Files::Read(scriptPath).value_or(""));
    Print(report.dump());
    return passed;
}

const bool registered = Command::Register(
    {"monkey",
     "Plays at random, watching for anything amiss, and must then still reach the first level and win it",
     {{"--frames", "For how long", true},
      {"--after", "First wins this many levels in order, for a well-advanced profile"},
      {"--kills",
       "Kills the game this many times on the way, as a phone's system does, and checks each time "
       "that the next start keeps what quitting there would have kept"},
      {"--script", "A file in which to keep the steps of the run"}},
     LetLoose});

}  // namespace
}  // namespace Playtest
