/*
 * Turns the command line into options and runs the one command it names. The subcommands and their
 * arguments come from Command::All(), so a command added there appears here by itself. The exit
 * code is 0 when the command returns true, and 1 when it returns false or an exception reaches
 * main.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Engine/Core/Failure.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Platform/Device.h"
#include "Platform/Log.h"
#include "Platform/Window.h"
#include "playtest/Command.h"
#include "playtest/Script.h"

namespace {

// Gives seconds since 1970 in UTC: 1970-01-02T00:00:00Z becomes 86400.
double ParseMoment(const std::string& text) {
    const auto moment = TimeUtils::Parse(text, "yyyy-MM-ddTHH:mm:ssZ");
    if (!moment) Fail("'{}' is not a moment such as 2026-03-05T14:07:09Z", text);
    return moment->ToUnixSeconds();
}

}  // namespace

int main(int count, char** arguments) try {
    using Playtest::Command;
    Playtest::Options options;
    // Defaults must be in place before the options are added, as capture_default_str copies the
    // current value into the help.
    std::string now, size = "1280x720";

    CLI::App app("Plays the real game with no window, on a simulated clock.", "playtest");
    app.add_option("--data-dir", options.device.dataFolder,
                   "The player's files; a new temporary folder by default")
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "Of the random source")->capture_default_str();
    app.add_option("--now", now, "When the run starts, as 2026-03-05T14:07:09Z");
    app.add_option("--size", size, "The window's size")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(Platform::WindowSizeProblem);
    app.add_option("--device-language", options.device.language, "As in de, pt or zh-Hans")
        ->capture_default_str();
    app.footer(fmt::format("Steps of a script:\n  {}", fmt::join(Playtest::Step::Forms(), "\n  ")));
    // Falling through lets `--seed` follow the command's name too. Subcommands inherit this when
    // they are created, so it must be set before the loop below.
    app.require_subcommand(1)->fallthrough();

    // The parser writes through references into this map, so it must outlive the parsing.
    std::map<std::string, Command::Values> values;
    for (const Command& command : Command::All()) {
        CLI::App* parser = app.add_subcommand(command.name, command.help);
        for (const auto& [name, help, required] : command.arguments) {
            parser->add_option(name, values[command.name][name], help)->required(required);
        }
    }
    CLI11_PARSE(app, count, arguments);

    options.size = Platform::ParseWindowSize(size);
    if (!options.device.dataFolder.empty()) Platform::PrepareDataFolder(options.device.dataFolder);
    if (!now.empty()) options.utcNow = ParseMoment(now);
    // The search cannot miss: exactly one subcommand was required, and its name came from this
    // same list.
    const Command& chosen =
        *std::ranges::find(Command::All(), app.get_subcommands().front()->get_name(), &Command::name);
    return chosen.run(options, values[chosen.name]) ? 0 : 1;
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
}
