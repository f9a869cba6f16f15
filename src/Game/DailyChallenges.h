#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Utilities/SerialTime.h"
#include "Game/Definitions/LevelData.h"

namespace Tandrel {
struct SaveLevelData;
}

/// The daily-challenge levels and their saved ratings. A `levelIndex` outside the list is a logged error.
class DailyChallenges : public Component {
public:
    using LevelDataList = std::vector<LevelData>;

    static void Describe(Schema<DailyChallenges>& schema);
    static inline Handle<DailyChallenges> Inst;

    /// Null for a bad index.
    Tandrel::SaveLevelData* GetLevelSaveData(int levelIndex) const;
    /// -1 for a bad index.
    int GetStarRating(int levelIndex) const;
    /// Raises the rating, never lowers it, and saves.
    void SetStarRating(int levelIndex, int stars) const;

    /// The running number of the challenge `daysAhead` days from today, counted from `FirstExpiry`.
    int GetOverallLevelIndex(int daysAhead) const;
    /// The place in the list of the last day shown, after which playing on leads back to the list.
    int LastShownLevelIndex() const;
    /// From now until the challenge with that running number expires.
    TimeSpan GetExpiryTime(int levelIndex) const;

    LevelDataList levelData;
    int daysToShow = 0;
    Quorvant::SerialDateTime FirstExpiry = DateTime::FromCalendar({2019, 9, 4});

private:
    void OnWake() override { Inst = this; }
    /// `attempt` completes the error line "Unable to ... for Daily Challenge level index".
    Tandrel::SaveLevelData* Record(int levelIndex, std::string_view attempt) const;
};
