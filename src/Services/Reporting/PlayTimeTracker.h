#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Utilities/DateTime.h"

/// Adds up, over all runs, the time for which the game has had the focus.
class PlayTimeTracker : public Component {
public:
    /// A century of play: more than anyone has played, and far less than a date can be moved by.
    static constexpr double mostSeconds = 100 * 365.25 * 86400;

    /// The total up to the last loss of focus, from 0 to `mostSeconds`. A stored total that is not a number
    /// of seconds in that range is mended in the preferences at once, with a warning that names their file,
    /// and reads as 0 (as the bound when it is larger).
    static TimeSpan StoredGlobalPlayTime();
    static void SetStoredGlobalPlayTime(TimeSpan total);
    /// The stored total and the time since the focus was gained.
    static TimeSpan GlobalPlayTime();

private:
    void OnFocusChanged(bool focused) override;
};
