/*
 * Starts an engine on the content folder with a simulated clock and a temporary data folder, runs
 * the content check, and prints a JSON line for each problem and then the totals. The command
 * succeeds only when there are no problems.
 */
#include <nlohmann/json.hpp>

#include "Engine/Runtime/Engine.h"
#include "playtest/Command.h"
#include "playtest/Content/ContentCheck.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

bool Content(const Options& options, const Command::Values&) {
    const std::string content = Platform::FindContentFolder();
    // Declared before the engine, as is the clock, so that both outlive it.
    const Platform::Files::TempFolder dataFolder;
    Platform::SimulatedClock clock;
    EngineSetup setup{.clock = &clock, .contentFolders = {content}, .device = options.device};
    setup.device.dataFolder = dataFolder.Path();
    const Engine engine(setup);
    const ContentReport report = CheckContent(Platform::Files::Join(content, "../src"),
                                              Platform::Files::Join(content, "../docs/operations.md"));

    // A problem may quote bytes that are not valid UTF-8, on which dump would throw by default;
    // here they are replaced.
    for (const std::string& problem : report.problems)
        Print(Json{{"problem", problem}}.dump(-1, ' ', false, Json::error_handler_t::replace));
    Json totals{{"problems", report.problems.size()}};
    for (const auto& [name, count] : report.counts) totals[name] = count;
    Print(totals.dump());
    return report.problems.empty();
}

const bool registered =
    Command::Register({"content",
                       "Loads every file; checks references, bindings, cues, animator states and texts",
                       {},
                       Content});

}  // namespace
}  // namespace Playtest
