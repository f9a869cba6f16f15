#include "Engine/Core/Random.h"

#include <algorithm>

#include "Engine/Core/PerRun.h"

uint32_t RandomStream::Bits() {
    // SplitMix64.
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 40);
}

float RandomStream::Value() { return static_cast<float>(Bits()) / (1 << 24); }

// Dividing by the largest draw, 16777215, lets exactly 1 come out, whereas Value divides by
// 16777216 and stays below it.
float RandomStream::ClosedValue() { return static_cast<float>(Bits()) / ((1 << 24) - 1); }

namespace Random {
namespace {

PerRun<RandomStream> stream;
PerRun<std::function<float()>> standIn;

}  // namespace

void Seed(uint64_t seed) { *stream = RandomStream(seed); }

void SetSource(std::function<float()> source) { *standIn = std::move(source); }

float Value() { return *standIn ? (*standIn)() : stream->ClosedValue(); }

float Range(float low, float high) { return low + (high - low) * Value(); }

int Between(int low, int high) {
    if (high <= low) return low;
    // In 64 bits, because the distance between two ints can overflow an int.
    const int64_t count = int64_t{high} - low;
    // A value of exactly 1 would give `high`: for 0 to 3 the product is 3, and the minimum makes
    // it 2.
    return static_cast<int>(low + std::min(static_cast<int64_t>(double{Value()} * count), count - 1));
}

}  // namespace Random
