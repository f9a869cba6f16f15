#pragma once

#include <set>
#include <string>
#include <vector>

namespace Playtest {

struct ContentReport {
    /// Each starts with its file, and with its line where there is one.
    std::set<std::string> problems;
    /// How many levels, pencils and so on the game has. A language counts once it has every text.
    std::vector<std::pair<std::string, int>> counts;
};

/// Loads the game's scene and every other file into the running engine, whose scene must be empty, and checks
/// all that would otherwise only fail in play. The source code is read for the names that it expects;
/// `keptOperations` is the document that lists the operations that stay unbound on purpose.
ContentReport CheckContent(const std::string& sourceFolder, const std::string& keptOperations);

}  // namespace Playtest
