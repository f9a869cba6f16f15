/*
 * Gathers the registered commands in one list and writes result lines.
 */
#include "playtest/Command.h"

#include <cstdio>

namespace Playtest {

bool Command::Register(Command command) {
    All().push_back(std::move(command));
    return true;
}

std::vector<Command>& Command::All() {
    // Made on first use, so registration works in any order of global initialisation.
    static std::vector<Command> commands;
    return commands;
}

void Print(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

}  // namespace Playtest
