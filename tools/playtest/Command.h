#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace Playtest {

/// One of the program's commands.
struct Command {
    struct Argument {
        /// "FILE" for one given by its place, "--frames" for one given by name.
        std::string name;
        std::string help;
        bool required = false;
    };
    /// By name; empty for an argument that was left out.
    using Values = std::map<std::string, std::string>;

    /// Call it from the top level of the command's own source file.
    static bool Register(Command command);
    static std::vector<Command>& All();

    std::string name;
    std::string help;
    std::vector<Argument> arguments;
    /// Returns whether it did what it says.
    bool (*run)(const Options& options, const Values& values);
};

/// Writes one line of results to standard output.
void Print(const std::string& line);

}  // namespace Playtest
