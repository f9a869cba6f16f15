#pragma once

#include <memory>

namespace Platform {

/// The device's vibration motor.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// Starts a pulse of `strength` (0 to 1) and returns at once. Does nothing without a motor.
    virtual void Vibrate(float strength, float seconds) = 0;
};

/// The real motor, which is looked for at the first pulse.
std::unique_ptr<Vibrator> MakeSystemVibrator();

}  // namespace Platform
