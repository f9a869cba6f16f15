#include "Services/Reporting/PlayTimeTracker.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Strings.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Platform/Host.h"
#include "Platform/Preferences.h"

REGISTER_COMPONENT(PlayTimeTracker);

namespace {

constexpr const char* storedKey = "StoredGlobalPlayTime";

/// The minimum date while the game does not have the focus.
PerRun<DateTime> sessionStart;

}  // namespace

TimeSpan PlayTimeTracker::StoredGlobalPlayTime() {
    const std::string stored = Platform::Prefs().GetString(storedKey, "0");
    const auto seconds = ParseNumber(stored);
    if (!seconds) Fail("The preference {} holds '{}', which is not a number", storedKey, stored);
    return TimeSpan::FromSeconds(*seconds);
}

void PlayTimeTracker::SetStoredGlobalPlayTime(TimeSpan total) {
    Platform::Prefs().SetString(storedKey, fmt::format("{}", total.TotalSeconds()));
}

TimeSpan PlayTimeTracker::GlobalPlayTime() {
    if (*sessionStart == TimeUtils::DEFAULT) return StoredGlobalPlayTime();
    return StoredGlobalPlayTime() + (TimeUtils::Now() - *sessionStart);
}

void PlayTimeTracker::OnFocusChanged(bool focused) {
    if (!focused) SetStoredGlobalPlayTime(GlobalPlayTime());
    *sessionStart = focused ? TimeUtils::Now() : TimeUtils::DEFAULT;
}
