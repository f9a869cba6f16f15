/*
 * Names the members that each saved record puts in the file and takes back, in the order in which
 * they are written. A season passes on to its sketchbooks and these to their levels, each through
 * its own `Serialise`. Renaming a member string cuts off the value in existing files, which is
 * then ignored while the member keeps its default.
 */
#include "Game/SaveData/ProfileRecords.h"

#include <fmt/core.h>

#include <algorithm>

#include "Foundation/Localisation/LocIDs.h"
#include "Game/SaveData/ProfileArchive.h"

namespace Tandrel {

using Quorvant::SaveData::ProfileArchive;

// A rating of 2 given 5 stars becomes 3 and returns true; given 1 star it stays 2 and returns
// false.
bool SaveLevelData::RaiseRating(int stars) {
    const int before = rating;
    rating = std::max(rating, std::min(stars, MaxRating));
    return rating != before;
}

void SaveLevelData::Serialise(ProfileArchive& archive) {
    archive.Field("rating", rating)
        .Field("luckyPenAwardedLevel", luckyPenAwardedLevel)
        .Field("hasLuckyDipped", hasLuckyDipped);
}

void SketchbookData::Serialise(ProfileArchive& archive) {
    archive.Field("unlocked", unlocked).Field("unlockShown", unlockShown).Field("levels", levels);
}

void SeasonData::Serialise(ProfileArchive& archive) {
    archive.Field("name", name).Field("unlocked", unlocked).Field("sketchbooks", sketchbooks);
}

void ChallengeLevelData::Serialise(ProfileArchive& archive) {
    archive.Field("path", path).Field("data", data);
}

void SideGameProgressData::Serialise(ProfileArchive& archive) {
    archive.Field("path", path).Field("rating", rating);
}

void PenData::Serialise(ProfileArchive& archive) {
    // The pen is stored as the integer behind its enum value, so renumbering `LocIDs` would attach
    // saved records to other pencils.
    archive.Field("pen", pen)
        .Field("unlocked", unlocked)
        .Field("purchased", purchased)
        .Field("adsWatched", adsWatched);
}

std::string SaveLevelData::ToString() const { return std::to_string(rating); }
std::string SeasonData::ToString() const { return fmt::format("{0} ({1})", name, unlocked); }
std::string ChallengeLevelData::ToString() const { return fmt::format("{0} ({1})", data.ToString(), path); }
std::string SideGameProgressData::ToString() const { return fmt::format("{0} ({1})", rating, path); }
std::string PenData::ToString() const { return fmt::format("{0} ({1})", NameOf(pen), unlocked); }

}  // namespace Tandrel
