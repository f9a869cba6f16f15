/*
 * Reads the clocks, ranks durations and times the game's frames. A FrameMeter hangs its callbacks
 * on the driver, and Time empties the list, runs the play while they fill it, and hands it over.
 */
#include "playtest/Bench/Timing.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "Engine/Core/Failure.h"
#include "Engine/Render/Painter.h"

namespace Playtest {
namespace {

clockid_t benchClock = CLOCK_MONOTONIC;

double Milliseconds(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace

double WallTime() { return Milliseconds(CLOCK_MONOTONIC); }
double BenchTime() { return Milliseconds(benchClock); }
// To be called before any timing starts, as a reading of one clock means nothing next to one of
// the other.
void UseCpuTime() { benchClock = CLOCK_THREAD_CPUTIME_ID; }

double Samples::Percentile(double share) const {
    if (values.empty()) Fail("nothing was timed");
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // Of 5 values the median is number ceil(2.5) = 3, at index 2. The share must be above 0, or
    // the index wraps round and at() throws.
    return sorted.at(static_cast<size_t>(std::ceil(share * double(sorted.size()))) - 1);
}

FrameMeter::FrameMeter(Driver& game, Span span) : game(game) {
    if (span == Span::Drawn) game.OpenGraphics();
    const auto now = span == Span::Drawn ? WallTime : BenchTime;
    game.beforeFrame = [this, now] { frameStart = now(); };
    game.afterFrame = [this, now, span] {
        if (span == Span::Drawn) {
            Painter::DrawFrame();
            Painter::Finish();
        } else {
            Painter::Collect();
        }
        frames.values.push_back(now() - frameStart);
    };
}

// The callbacks hold a pointer to this meter, so they must not outlive it.
FrameMeter::~FrameMeter() { game.beforeFrame = game.afterFrame = nullptr; }

Samples FrameMeter::Time(const Action& play) {
    frames = {};
    play();
    return std::exchange(frames, {});
}

}  // namespace Playtest
