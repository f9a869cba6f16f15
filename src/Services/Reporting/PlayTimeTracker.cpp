#include "Services/Reporting/PlayTimeTracker.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Platform/Host.h"
#include "Platform/Log.h"
#include "Platform/Preferences.h"

REGISTER_COMPONENT(PlayTimeTracker);

namespace {

constexpr const char* storedKey = "StoredGlobalPlayTime";

/// The minimum date while the game does not have the focus.
PerRun<DateTime> sessionStart;

/// As the preference keeps it: the seconds in the shortest text that reads back as them.
std::string Written(TimeSpan total) { return fmt::format("{}", total.TotalSeconds()); }

}  // namespace

TimeSpan PlayTimeTracker::StoredGlobalPlayTime() {
    Platform::Preferences& preferences = Platform::Prefs();
    if (!preferences.HasKey(storedKey)) return {};
    constexpr const char* notText = "\x01";
    const std::string stored = preferences.GetString(storedKey, notText);
    long double seconds = 0;
    bool sound = stored != notText;
    if (!sound) {
        seconds = preferences.GetFloat(storedKey);
    } else {
        // A long double holds texts such as "1e400" that a double cannot, so that they are bounded as
        // numbers.
        const char* end = stored.data() + stored.size();
        const auto [at, error] = std::from_chars(stored.data(), end, seconds);
        sound = error == std::errc() && at == end && !std::isnan(seconds);
        if (!sound) seconds = 0;
    }
    const TimeSpan total =
        TimeSpan::FromSeconds(static_cast<double>(std::clamp<long double>(seconds, 0, mostSeconds)));
    if (!sound || seconds < 0 || seconds > mostSeconds) {
        // Mended at once, so that the next read is sound and says nothing.
        Log::Warning(
            "The preference '{}' in {} holds {}, which is not a play time of 0 to {} seconds kept as a "
            "text, and is mended to {}",
            storedKey, preferences.Path(), stored == notText ? "a number" : "'" + stored + "'", mostSeconds,
            Written(total));
        SetStoredGlobalPlayTime(total);
    }
    return total;
}

void PlayTimeTracker::SetStoredGlobalPlayTime(TimeSpan total) {
    total = std::clamp(total, TimeSpan{}, TimeSpan::FromSeconds(mostSeconds));
    Platform::Prefs().SetString(storedKey, Written(total));
}

TimeSpan PlayTimeTracker::GlobalPlayTime() {
    const TimeSpan stored = StoredGlobalPlayTime();
    if (*sessionStart == TimeUtils::DEFAULT) return stored;
    // A clock set back while the game has the focus takes no play time away.
    return stored + std::max(TimeUtils::Now() - *sessionStart, TimeSpan{});
}

void PlayTimeTracker::OnFocusChanged(bool focused) {
    if (!focused) SetStoredGlobalPlayTime(GlobalPlayTime());
    *sessionStart = focused ? TimeUtils::Now() : TimeUtils::DEFAULT;
}
