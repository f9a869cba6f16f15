#pragma once

#include <random>

namespace Sound {

/// Random numbers that are the same with every compiler, so that every build sounds alike.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) { engine.discard(4); }

    /// From 0 to 1.
    float Unit() { return static_cast<float>(engine()) / static_cast<float>(std::minstd_rand::max()); }
    /// From -1 to 1.
    float Signed() { return 2 * Unit() - 1; }

private:
    std::minstd_rand engine;
};

}  // namespace Sound
