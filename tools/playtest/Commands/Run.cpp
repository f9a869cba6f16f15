/*
 * Reads a script from a file or standard input and plays it in a new game, printing its results. A
 * step that fails throws out of the command, so reaching the end means success.
 */
#include <iostream>
#include <iterator>

#include "Engine/Core/Failure.h"
#include "playtest/Command.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

std::string ReadScript(const std::string& path) {
    if (path.empty() || path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    const auto script = Platform::Files::Read(path);
    if (!script) Fail("There is no script {}", path);
    return *script;
}

bool Run(const Options& options, const Command::Values& values) {
    const std::string script = ReadScript(values.at("FILE"));
    // Made after the script is read, so a missing file fails before a game is started.
    Driver game(options);
    Play(game, script, Print);
    return true;
}

const bool registered = Command::Register({"run",
                                           "Plays a script, a step a line, and then quits",
                                           {{"FILE", "The script; standard input without one"}},
                                           Run});

}  // namespace
}  // namespace Playtest
