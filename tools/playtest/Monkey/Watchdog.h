#pragma once

#include <vector>

namespace Playtest {

class Driver;

/// Looks at the game after every frame for what is wrong: a logged error, or a state that logs nothing, such
/// as two pages at once, a level behind a menu or time left frozen. Raises a `Failure` that says which.
class Watchdog {
public:
    /// Watches from now on, and starts the game again whenever it quits.
    static void SetOn(Driver& game);

private:
    explicit Watchdog(Driver& game);
    void Check();
    void CheckProgress();

    Driver& game;
    int earlierErrors;
    /// For each rule, the frames for which it has been broken.
    std::vector<int> brokenFor;
    int mostStars = 0, mostPencils = 0;
};

}  // namespace Playtest
