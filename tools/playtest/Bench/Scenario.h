#pragma once

#include <string>
#include <vector>

#include "playtest/Bench/Timing.h"

namespace Playtest {

/// One result of the benchmark, in milliseconds or megabytes.
struct Figure {
    std::string name;
    double budget = 0;
    double value = 0;
    /// Where it was measured, when there was a choice.
    std::string where;

    /// Keeps the largest value offered.
    void Raise(double candidate, const std::string& at) {
        if (candidate <= value) return;
        value = candidate;
        where = at;
    }
};

/// Some play that yields figures, in a process of its own. Defining one at the top level of a source file
/// registers it. It fails when the play did not go as meant, for then it has timed something else.
struct Scenario {
    using Run = std::vector<Figure> (*)(const Options&);

    Scenario(std::string name, Run run) : name(std::move(name)), run(run) { All().push_back(this); }

    static std::vector<const Scenario*>& All() {
        static std::vector<const Scenario*> scenarios;
        return scenarios;
    }

    std::string name;
    Run run;
};

}  // namespace Playtest
