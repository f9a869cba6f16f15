#pragma once

#include <cstdint>
#include <functional>

/// A sequence of random numbers that is the same for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state(seed) {}

    /// In [0, 1).
    float Value();
    /// In [0, 1], both ends included, from the same draw as `Value`.
    float ClosedValue();
    float Range(float low, float high) { return low + (high - low) * Value(); }

private:
    /// 24 random bits, as many as a float holds exactly.
    uint32_t Bits();

    uint64_t state;
};

/// The game's random source. Effects that only decorate keep a `RandomStream` of their own.
namespace Random {

void Seed(uint64_t seed);
/// Takes values in [0, 1] from `source` instead, until it is replaced by an empty one or the run ends.
void SetSource(std::function<float()> source);

/// In [0, 1].
float Value();
float Range(float low, float high);
/// A whole number from `low` up to but not including `high`; `low` when there is none.
int Between(int low, int high);

}  // namespace Random
