/*
 * Runs each chosen scenario in a process of its own and prints its figures as JSON lines, followed
 * by one line that maps figure names to values. Measure runs in the child and hands its lines back
 * as text, which Bench parses in the parent. A scenario that fails is logged and the rest still
 * run, but the command then reports failure. A figure over its budget is only marked in its line
 * and does not fail the command.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/Failure.h"
#include "Platform/Log.h"
#include "playtest/Bench/Scenario.h"
#include "playtest/Command.h"
#include "playtest/Subprocess.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

Json Measure(const Scenario& scenario, const Options& options) {
    const int earlierErrors = Log::ErrorCount();
    Json lines = Json::array();
    for (const Figure& figure : scenario.run(options)) {
        // The budget is compared with the unrounded value: 16.004 against a budget of 16 prints as
        // 16.0 and still counts as over.
        lines.push_back({{"figure", figure.name},
                         {"value", std::round(figure.value * 100) / 100},
                         {"budget", figure.budget},
                         {"withinBudget", figure.value <= figure.budget}});
        if (!figure.where.empty()) lines.back()["where"] = figure.where;
    }
    // Only errors logged since the scenario began count, and they discard all its figures.
    if (Log::ErrorCount() > earlierErrors) Fail("errors were logged");
    return lines;
}

bool Bench(const Options& chosen, const Command::Values& values) {
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "[error] {}\n", line);
    });
    const std::string &clock = values.at("--clock"), &filter = values.at("FILTER");
    if (!clock.empty() && clock != "wall" && clock != "cpu")
        Fail("The clock is 'wall' or 'cpu', not '{}'", clock);
    if (clock == "cpu") UseCpuTime();
    // Each scenario sets out with a new profile; the start-up may be measured with the given files.
    Options options = chosen;
    options.startingFiles = std::exchange(options.device.dataFolder, {});

    std::vector<const Scenario*> scenarios = Scenario::All();
    // An empty filter is found at position 0 of every name, so it keeps all scenarios.
    std::erase_if(scenarios,
                  [&](const Scenario* each) { return each->name.find(filter) == std::string::npos; });
    if (scenarios.empty()) Fail("No scenario's name contains '{}'", filter);
    std::ranges::sort(scenarios, {}, &Scenario::name);

    Json totals = Json::object();
    bool measured = true;
    for (const Scenario* scenario : scenarios) {
        try {
            for (const Json& line :
                 Json::parse(Subprocess([&] { return Measure(*scenario, options).dump(); }).Result())) {
                Print(line.dump());
                // Figures share one object across scenarios, so a repeated name would keep only
                // its last value.
                totals[line["figure"].get<std::string>()] = line["value"];
            }
        } catch (const Failure& failure) {
            Log::Error("{}: {}", scenario->name, failure.what());
            measured = false;
        }
    }
    Print(totals.dump());
    return measured;
}

const bool registered = Command::Register({"bench",
                                           "Measures frames, loads, saves and memory against their budgets",
                                           {{"FILTER", "Only the scenarios whose name contains this"},
                                            {"--clock", "wall (the default), or cpu for a busy machine"}},
                                           Bench});

}  // namespace
}  // namespace Playtest
