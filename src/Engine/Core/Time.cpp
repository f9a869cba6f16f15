/*
 * Keeps real and scaled time from the frame lengths that the clock reports. UseClock comes first,
 * since BeginFrame and UtcNow fail without a clock. BeginFrame then adds the scaled length to a
 * backlog, and NextPhysicsStep takes one step off it per call until it returns false.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Failure.h"
#include "Engine/Core/PerRun.h"
#include "Platform/Clock.h"

namespace Time {
namespace {

constexpr double exactStep = 1.0 / 60;

struct State {
    Platform::Clock* clock = nullptr;
    double delta = exactStep, realDelta = exactStep, now = 0, realNow = 0, unstepped = 0;
    float scale = 1;
    int frame = 0;
    // Set while a granted step runs, and cleared by the NextPhysicsStep call that returns false.
    // Until then Delta gives the fixed step.
    bool stepping = false;
};
PerRun<State> state;

Platform::Clock& Clock() {
    if (!state->clock) Fail("There is no clock, because no engine is running");
    return *state->clock;
}

}  // namespace

float Delta() { return state->stepping ? step : static_cast<float>(state->delta); }
float RealDelta() { return static_cast<float>(state->realDelta); }
double Now() { return state->now; }
double RealNow() { return state->realNow; }
int Frame() { return state->frame; }
float Scale() { return state->scale; }
void SetScale(float scale) { state->scale = std::max(scale, 0.0f); }
double UtcNow() { return Clock().UtcNow(); }

void UseClock(Platform::Clock& clock) { state->clock = &clock; }

void BeginFrame() {
    State& s = *state;
    const double passed = Clock().BeginFrame();
    ++s.frame;
    // Real time takes the full length, the deltas a capped one. A frame of 0.5 s at scale 1 moves
    // RealNow by 0.5 but Now by 0.1, which is six steps.
    s.realNow += passed;
    s.realDelta = std::min(passed, longestFrame);
    s.delta = s.realDelta * s.scale;
    s.now += s.delta;
    s.unstepped += s.delta;
}

bool NextPhysicsStep() {
    // The tolerance keeps rounding from giving one frame no step and the next one two.
    state->stepping = state->unstepped >= exactStep - 1e-6;
    // The backlog may fall just below zero through the tolerance, and later frames make up for it.
    if (state->stepping) state->unstepped -= exactStep;
    return state->stepping;
}

}  // namespace Time
