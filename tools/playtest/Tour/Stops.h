#pragma once

#include <vector>

namespace Playtest {

class Driver;

/// A place on the tour, of which a picture is taken.
struct Stop {
    const char* name;
    /// How to get there from the stop before: steps of a script, separated by semicolons.
    const char* way;
    /// Optional. The stop is left out unless this holds, so it must end where the next stop can start.
    bool (*when)() = nullptr;
    /// Optional. Does what no step can, before setting out.
    void (*prepare)(Driver&) = nullptr;
};

/// In the order in which they are visited, starting from a new profile.
const std::vector<Stop>& Stops();

}  // namespace Playtest
