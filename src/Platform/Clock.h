#pragma once

namespace Platform {

/// The time of day and the length of frames, as handed to the engine.
class Clock {
public:
    virtual ~Clock() = default;

    /// Called once as each frame begins: the seconds that have passed since the previous call.
    virtual double BeginFrame() = 0;
    /// Seconds since 1970-01-01 00:00:00 UTC.
    virtual double UtcNow() const = 0;
};

/// A clock on which every frame takes the same time, however fast frames are really run.
class SimulatedClock : public Clock {
public:
    double BeginFrame() override {
        utcNow += frameTime;
        return frameTime;
    }
    double UtcNow() const override { return utcNow; }

    double frameTime = 1.0 / 60;
    double utcNow = 1'797'336'000;  // 2026-12-15 12:00:00
};

}  // namespace Platform
