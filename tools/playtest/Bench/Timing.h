#pragma once

#include <vector>

#include "playtest/Driver.h"

namespace Playtest {

/// Milliseconds from some fixed moment.
double WallTime();
/// What scenarios time with: the wall clock, unless `UseCpuTime` was called.
double BenchTime();
/// Counts only this thread's own work, which a busy machine disturbs less. Waiting for the disk is left out.
void UseCpuTime();

/// Durations in milliseconds. Asking anything of none is a failure.
struct Samples {
    /// The least that this share of them does not exceed.
    double Percentile(double share) const;
    double Median() const { return Percentile(0.5); }
    double P99() const { return Percentile(0.99); }
    double Worst() const { return Percentile(1); }

    std::vector<double> values;
};

/// For as long as it exists, draws and times each frame of the game.
class FrameMeter {
public:
    enum class Span {
        Work,   // everything up to the list of triangles, rasterising included
        Drawn,  // and the graphics driver too, always by the wall clock
    };

    explicit FrameMeter(Driver& game, Span span = Span::Work);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// The frames that pass while `play` runs.
    Samples Time(const Action& play);

private:
    Driver& game;
    Samples frames;
    double frameStart = 0;
};

}  // namespace Playtest
