/*
 * Keeps the player's progress in two forms: maps by key, which the getters search and extend
 * during play, and arrays, which the archive reads and writes. Reading needs `Serialise` first and
 * `ProcessPostDeserialisation` after it, which mends the arrays and builds the maps from them.
 * Writing needs `ProcessPreSerialisation` first, which rebuilds the arrays from the maps, since
 * `Serialise` itself never looks at the maps.
 */
#include "Game/SaveData/SaveProfile.h"

#include <algorithm>
#include <limits>

#include "Foundation/Localisation/LocIDs.h"
#include "Game/Game.h"
#include "Game/SaveData/DataProfileType.h"
#include "Game/SaveData/ProfileArchive.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Platform/Log.h"
#include "SideGames/Calendar/UI_AdventCalendar.h"

namespace Tandrel {
namespace {

using Quorvant::SaveData::ProfileClass;

// The initialiser registers the class while the program's statics are set up; the value itself is
// not read in this file.
const bool registered = ProfileClass::Register(ProfileClass::Of<SaveProfile>());

constexpr std::string_view initialSketchbooksKey = "UnlockedInitialSketchbooks";
// A day of the month.
constexpr int lastCalendarDay = 31;

template <class Record, class Key>
Record& FindOrAdd(std::map<Key, Record>& lookup, Key Record::*keyMember, const Key& key) {
    // An absent key gets a default record. Map entries do not move when others are added, so the
    // returned reference stays valid.
    Record& record = lookup[key];
    record.*keyMember = key;
    return record;
}

/// Of two records with one key, the later is kept.
template <class Record, class Key>
std::map<Key, Record> ToLookup(const std::vector<Record>& records, Key Record::*keyMember) {
    std::map<Key, Record> lookup;
    // Records are copied, so later changes to a map entry do not show in the array.
    for (const Record& record : records) lookup[record.*keyMember] = record;
    return lookup;
}

template <class Record, class Key>
std::vector<Record> ToArray(const std::map<Key, Record>& lookup, Key Record::*keyMember) {
    std::vector<Record> records;
    records.reserve(lookup.size());
    // The key is set from the map on each copy, so the file agrees with the lookup even if a
    // record's own key was altered. The result is in key order, whatever order was loaded.
    for (const auto& [key, record] : lookup) records.emplace_back(record).*keyMember = key;
    return records;
}

}  // namespace

SaveProfile::SaveProfile() : currentPen(LocIDs::pencil_gray) {}

SeasonData& SaveProfile::GetSeasonData(const std::string& seasonName) {
    return FindOrAdd(seasonLookup, &SeasonData::name, seasonName);
}

SketchbookData& SaveProfile::GetSketchbookData(const std::string& season, int sketchbook) {
    // A sketchbook is known by its position, so those before it are made as well: asking an empty
    // season for index 2 makes three, and only index 0 has `unlockShown` set. A deque keeps
    // references to its elements valid when it grows at the end, which a vector would not.
    std::deque<SketchbookData>& sketchbooks = GetSeasonData(season).sketchbooks;
    while (std::ssize(sketchbooks) <= sketchbook) sketchbooks.push_back({.unlockShown = sketchbooks.empty()});
    // The loop adds nothing for a negative index, and `at` then throws `std::out_of_range`.
    return sketchbooks.at(sketchbook);
}

// Asking is enough to create the season, the sketchbook and every level up to this one: level 4 of
// an empty sketchbook makes five.
SaveLevelData& SaveProfile::GetLevelData(const std::string& season, int sketchbook, int level) {
    std::deque<SaveLevelData>& levels = GetSketchbookData(season, sketchbook).levels;
    while (std::ssize(levels) <= level) levels.emplace_back();
    return levels.at(level);
}

SaveLevelData& SaveProfile::GetChallengeData(const std::string& challengePath) {
    return FindOrAdd(challengeLookup, &ChallengeLevelData::path, challengePath).data;
}

SideGameProgressData& SaveProfile::GetDrawInData(const std::string& drawInPath) {
    return FindOrAdd(drawInLookup, &SideGameProgressData::path, drawInPath);
}

PenData& SaveProfile::GetPenData(LocIDs pen) {
    // Inserts only when the pen is absent, so a record loaded from the file is not reset to the
    // pencil's starting state.
    const auto [entry, isNew] = penLookup.try_emplace(pen, PenData{pen});
    PenData& record = entry->second;
    // A pen without a pencil in the lookup keeps both flags false.
    if (isNew && Game::PencilLookup().contains(pen)) {
        const Pencil& pencil = *Game::PencilLookup().at(pen);
        record.unlocked = pencil.initiallyUnlocked;
        // A pencil that starts unlocked but is not free counts as unlocked and not yet purchased.
        record.purchased = pencil.initiallyUnlocked && pencil.free;
    }
    return record;
}

void SaveProfile::Serialise(Quorvant::SaveData::ProfileArchive& archive) {
    DataProfile::Serialise(archive);
    archive.Field("hasExtractedPlayerPrefs", hasExtractedPlayerPrefs)
        .Field("acceptedLocalNotifications", acceptedLocalNotifications)
        .Field("acceptedAnalytics", acceptedAnalytics)
        .Field("totalDeaths", totalDeaths)
        .Field("totalCoins", totalCoins)
        .Field("hintsAvailable", hintsAvailable)
        .Field("luckyTickets", luckyTickets)
        .Field("luckyPenProgress", luckyPenProgress)
        .Field("itemDrawProgress", itemDrawProgress)
        .Field("earnedRewardProgress", earnedRewardProgress)
        .Field("seasonData", seasonData)
        .Field("challengeData", challengeData)
        .Field("drawInData", drawInData)
        .Field("currentPen", currentPen)
        .Field("currentFreePen", currentFreePen)
        .Field("penData", penData);
}

void SaveProfile::ProcessPreSerialisation() {
    DataProfile::ProcessPreSerialisation();
    // Each array is replaced outright, so anything put into an array but not into its map is lost
    // here.
    penData = ToArray(penLookup, &PenData::pen);
    seasonData = ToArray(seasonLookup, &SeasonData::name);
    drawInData = ToArray(drawInLookup, &SideGameProgressData::path);
    challengeData = ToArray(challengeLookup, &ChallengeLevelData::path);
}

void SaveProfile::ProcessPostDeserialisation() {
    DataProfile::ProcessPostDeserialisation();
    // A failed conversion leaves the flag false, so it is tried again after the next load. It
    // works on the arrays and so must come before the maps are built.
    if (!hasExtractedPlayerPrefs) hasExtractedPlayerPrefs = ConvertDataFromPlayerPrefs();
    // Done once per profile: the keyed flag, set below, stops later loads from marking the first
    // sketchbooks again.
    if (!ReadKeyedBool(initialSketchbooksKey)) {
        for (SeasonData& season : seasonData)
            if (!season.sketchbooks.empty()) season.sketchbooks.front().unlockShown = true;
        WriteKeyedBool(initialSketchbooksKey, true);
    }
    // Must follow the conversion, whose values need bounding too, and precede the copies below, or
    // the maps would hold the unbounded values.
    KeepValuesInRange();

    penLookup = ToLookup(penData, &PenData::pen);
    seasonLookup = ToLookup(seasonData, &SeasonData::name);
    drawInLookup = ToLookup(drawInData, &SideGameProgressData::path);
    challengeLookup = ToLookup(challengeData, &ChallengeLevelData::path);
}

// Ratings index tables, a meter pays out once for each whole number that it has passed, counts of what the
// player holds are shown and spent, and the calendar offers the days after the last one claimed.
void SaveProfile::KeepValuesInRange() {
    // Values in range pass silently; others are replaced by the nearer limit with a warning. A
    // level rating of 7 becomes 3, and -2 becomes 0.
    const auto bound = [this]<class T>(T& value, T low, T high, std::string_view what) {
        const T bounded = std::clamp(value, low, high);
        if (value == bounded) return;
        Log::Warning("{0} gives {1} as {2}, out of range: {3} is used instead", name, what, value, bounded);
        value = bounded;
    };
    const auto boundLevel = [&](SaveLevelData& level, std::string_view where) {
        bound(level.rating, 0, SaveLevelData::MaxRating, fmt::format("{} rating", where));
        bound(level.luckyPenAwardedLevel, 0, SaveLevelData::MaxRating,
              fmt::format("{} lucky-pen level", where));
    };
    for (SeasonData& season : seasonData) {
        // Positions count from 0, so the warning calls a season's very first level 0.0.
        for (std::size_t book = 0; book < season.sketchbooks.size(); ++book) {
            std::deque<SaveLevelData>& levels = season.sketchbooks[book].levels;
            for (std::size_t level = 0; level < levels.size(); ++level)
                boundLevel(levels[level],
                           fmt::format("the season '{}' level {}.{}", season.name, book, level));
        }
    }
    for (ChallengeLevelData& challenge : challengeData)
        boundLevel(challenge.data, fmt::format("the daily challenge '{}'", challenge.path));
    // Drawings have their own maximum of 4, so a rating that is too high for a level can be valid
    // here.
    for (SideGameProgressData& drawing : drawInData) {
        bound(drawing.rating, 0, SideGameProgressData::MaxRating,
              fmt::format("the drawing '{}' rating", drawing.path));
    }
    bound(luckyPenProgress, 0.0f, 1.0f, "the lucky-pen meter");
    bound(itemDrawProgress, 0.0f, 1.0f, "the item-draw meter");

    // With the largest int as the upper limit, only negative counts are changed.
    constexpr int most = std::numeric_limits<int>::max();
    bound(totalCoins, 0, most, "the coins");
    bound(hintsAvailable, 0, most, "the hints");
    bound(luckyTickets, 0, most, "the lucky tickets");
    const auto boundKeyed = [&](std::string_view key, int high) {
        // An absent key, or one of another type, reads as the low end and is left as it is.
        int value = ReadKeyedInt(key, 0);
        bound(value, 0, high, fmt::format("the keyed value '{}'", key));
        // `bound` changes only the local copy, so the result has to be written back. A calendar
        // value of 40 becomes 31 and is stored; one already in range causes no write.
        if (value != ReadKeyedInt(key, 0)) WriteKeyedInt(key, value);
    };
    boundKeyed(Game::eorProgressKey, most);
    boundKeyed(UI_AdventCalendar::claimedItemsKey, lastCalendarDay);
}

}  // namespace Tandrel
