#pragma once

#include <map>
#include <string>

#include "Engine/Core/Random.h"

namespace Playtest {

class Driver;

/// Thinks up what a careless player does next. It only looks at the game: all that it does is a step of a
/// script, so the steps repeat the run.
class Monkey {
public:
    Monkey(const Driver& game, uint64_t seed);

    /// One step, or a few on lines of their own.
    std::string NextMove();

private:
    /// A frantic monkey acts in the middle of every animation; a keen one wins levels and so gets deep.
    enum class Mood { Frantic, Curious, Keen };

    std::string Choose();
    std::string PressButton();
    std::string PlayLevel();
    std::string Interrupt();
    std::string Disturb();
    std::string Scribble();
    std::string Rest();

    /// That many X Y pairs, as fractions of the window.
    std::string Places(int count);
    bool Chance(float share) { return random.Value() < share; }
    /// From `low` to `high`, both included.
    int Between(int low, int high) { return low + static_cast<int>(random.Value() * float(high - low + 1)); }

    const Driver& game;
    RandomStream random;
    Mood mood = Mood::Curious;
    int movesInMood = 0;
    /// Nothing that it did is still under way.
    bool rested = false;
    /// By screen and button name; it favours those that it has pressed least.
    std::map<std::string, int> presses;
};

}  // namespace Playtest
