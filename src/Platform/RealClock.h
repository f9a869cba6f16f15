#pragma once

#include "Platform/Clock.h"

namespace Platform {

/// Keeps frames on a 60 Hz beat. A frame that is less than one beat late still counts as exactly one, so
/// that the physics takes one step a frame whatever the scheduler and the display do.
class FramePacer {
public:
    static constexpr double beat = 1.0 / 60;

    /// When the next frame is due, in the seconds that `BeginFrame` is given.
    double Due() const { return due; }
    /// The length of the frame that ends at `now`: a whole number of beats.
    double BeginFrame(double now);

private:
    double due = 0;
    bool started = false;
};

/// The machine's own time.
class RealClock : public Clock {
public:
    /// Sleeps until the next frame is due. Call it before reading input, so that the input is fresh.
    void WaitForFrame() const;

    double BeginFrame() override;
    double UtcNow() const override;

private:
    FramePacer pacer;
};

}  // namespace Platform
