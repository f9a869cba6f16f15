/*
 * Turns each pattern into one vibrator pulse of fixed strength and length. The device check is
 * made once and its answer kept for later patterns, while `Vibrate` pulses without asking for it.
 */
#include "Foundation/Visuals/Haptics.h"

#include <charconv>
#include <optional>

#include "Engine/Core/PerRun.h"
#include "Platform/Host.h"
#include "Platform/Vibrator.h"

namespace {

PerRun<std::optional<bool>> deviceHapticValid;

void Pulse(float strength, float seconds) { Platform::Host::Current().vibrator->Vibrate(strength, seconds); }

}  // namespace

void Haptics::Play(HapticPattern pattern) {
    Init();
    // The first star reaches the value kept for the run, the second the answer that `Init` has
    // just ensured is there.
    if (!**deviceHapticValid) return;
    switch (pattern) {
        case HapticPattern::LightImpact: return Pulse(0.2f, 0.02f);
        case HapticPattern::MediumImpact: return Pulse(0.5f, 0.04f);
        case HapticPattern::HeavyImpact: return Pulse(1, 0.08f);
    }
}

void Haptics::Vibrate() { Pulse(1, 0.4f); }

void Haptics::Init() {
    if (!deviceHapticValid->has_value()) *deviceHapticValid = IsDeviceValid();
}

bool Haptics::IsDeviceValid() {
    constexpr int firstLevelWithPatterns = 25;
    const std::string_view system = Platform::Host::Current().device.operatingSystem;
    const size_t hyphen = system.find('-');
    if (hyphen == system.npos) return false;
    const std::string_view rest = system.substr(hyphen + 1), piece = rest.substr(0, rest.find_first_of(" -"));
    // The piece after the first hyphen must be digits throughout: "API-33 (x)" gives 33 and
    // passes. An empty or overflowing piece leaves the level at 0, which is too low.
    int level = 0;
    return std::from_chars(piece.data(), piece.data() + piece.size(), level).ptr ==
               piece.data() + piece.size() &&
           level >= firstLevelWithPatterns;
}
