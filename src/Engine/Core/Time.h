#pragma once

namespace Platform {
class Clock;
}

/// The engine's time, in seconds. Scaled time runs at `Scale()` times the speed of real time.
namespace Time {

inline constexpr float step = 1.0f / 60;     // of one physics step
inline constexpr double longestFrame = 0.1;  // a slower frame counts as this long

/// The scaled length of this frame; during a physics step, `step`.
float Delta();
float RealDelta();
/// Scaled time since the engine started.
double Now();
double RealNow();
/// The number of this frame: 0 while the first scene loads, then from 1.
int Frame();
float Scale();
void SetScale(float scale);
/// Seconds since 1970-01-01 00:00:00 UTC on the device's clock.
double UtcNow();

// For the engine's frame.
void UseClock(Platform::Clock& clock);
void BeginFrame();
/// True once for each physics step that this frame owes.
bool NextPhysicsStep();

}  // namespace Time
