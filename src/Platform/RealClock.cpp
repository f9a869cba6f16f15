/*
 * Paces frames by the steady clock, in whole beats; `UtcNow` reads the system clock, which may
 * jump when it is set.
 */
#include "Platform/RealClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

namespace Platform {
namespace {

using Seconds = std::chrono::duration<double>;

double SteadyNow() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

double FramePacer::BeginFrame(double now) {
    if (!std::exchange(started, true)) due = now;
    // At 2.5 beats late the frame counts 1 + 2 = 3 beats, which puts `due` half a beat after
    // `now`. An early frame counts one.
    const double length = (1 + std::max(0.0, std::floor((now - due) / beat))) * beat;
    due += length;
    return length;
}

void RealClock::WaitForFrame() const { std::this_thread::sleep_for(Seconds(pacer.Due() - SteadyNow())); }

double RealClock::BeginFrame() { return pacer.BeginFrame(SteadyNow()); }

double RealClock::UtcNow() const {
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace Platform
