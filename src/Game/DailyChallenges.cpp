/*
 * Maps calendar days to entries of an authored level list, and reads or raises the saved rating of
 * an entry. The rating methods go through `Record`, which turns a list position into the level's
 * path and the path into a profile record. The date methods count days from `FirstExpiry` with no
 * upper limit, and `LastShownLevelIndex` wraps that count back into the list.
 */
#include "Game/DailyChallenges.h"

#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Platform/Log.h"

using Tandrel::Game;
using Tandrel::SaveLevelData;

REGISTER_COMPONENT(DailyChallenges);

void DailyChallenges::Describe(Schema<DailyChallenges>& schema) {
    schema.Field("levelData", &DailyChallenges::levelData)
        .Field("daysToShow", &DailyChallenges::daysToShow)
        .Field("FirstExpiry", &DailyChallenges::FirstExpiry);
}

SaveLevelData* DailyChallenges::Record(int levelIndex, std::string_view attempt) const {
    if (levelIndex >= 0 && levelIndex < std::ssize(levelData))
        return &Game::Data().GetChallengeData(levelData[levelIndex].path);
    Log::Error("Unable to {} for Daily Challenge level index {}. Index out of bounds", attempt, levelIndex);
    return nullptr;
}

SaveLevelData* DailyChallenges::GetLevelSaveData(int levelIndex) const {
    return Record(levelIndex, "get level save data");
}

int DailyChallenges::GetStarRating(int levelIndex) const {
    const SaveLevelData* record = Record(levelIndex, "get stars rating");
    return record ? record->rating : -1;
}

void DailyChallenges::SetStarRating(int levelIndex, int stars) const {
    SaveLevelData* record = Record(levelIndex, "set stars rating");
    if (record && record->RaiseRating(stars)) Game::Data().Save();
}

int DailyChallenges::GetOverallLevelIndex(int daysAhead) const {
    // A float would not tell the first seconds of a day from the midnight before.
    const double daysElapsed = (TimeUtils::Now() - FirstExpiry.AsDateTime()).TotalDays();
    // Half a day after `FirstExpiry`, ceil(0.5) makes today number 1, which `GetExpiryTime` ends
    // at one full day. Before the first expiry the count stays at 0.
    return daysAhead + std::max(0, static_cast<int>(std::ceil(daysElapsed)));
}

int DailyChallenges::LastShownLevelIndex() const {
    const int lastDay = GetOverallLevelIndex(daysToShow - 1);
    // If today is number 10 and `daysToShow` is 7, `lastDay` is 16 and 16 % 7 gives 2. The test
    // avoids dividing by zero, and an empty list gives -1.
    return std::min(daysToShow > 0 ? lastDay % daysToShow : lastDay, static_cast<int>(levelData.size()) - 1);
}

TimeSpan DailyChallenges::GetExpiryTime(int levelIndex) const {
    return FirstExpiry.AsDateTime() + TimeSpan::FromDays(levelIndex) - TimeUtils::Now();
}
