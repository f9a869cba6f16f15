#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Utilities/DateTime.h"

/// Adds up, over all runs, the time for which the game has had the focus.
class PlayTimeTracker : public Component {
public:
    /// The total up to the last loss of focus. Raises a `Failure` when what is stored is not a number.
    static TimeSpan StoredGlobalPlayTime();
    static void SetStoredGlobalPlayTime(TimeSpan total);
    /// The stored total and the time since the focus was gained.
    static TimeSpan GlobalPlayTime();

private:
    void OnFocusChanged(bool focused) override;
};
