// Older installations kept their progress as single entries of the preferences store.

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "Foundation/Localisation/LocIDs.h"
#include "Game/DailyChallenges.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Platform/Host.h"
#include "Platform/Log.h"
#include "Platform/Preferences.h"
#include "SideGames/DrawIn/DrawIn.h"

namespace Tandrel {
namespace {

using Platform::Prefs;

struct MovedKey {
    std::string_view key;
    std::string_view olderKey = key;
    int fallback = 0;
};

constexpr std::string_view movedTexts[] = {"LastColourImgShare", "CoinBoostStartDateTime"};
constexpr MovedKey movedBools[] = {
    {"PensUpdateSeen"},
    {"MinigamesUpdateSeen"},
    {"LevelSelectUpdateSeen"},
    {"DailyChallengesUpdateSeen"},
    {"FirstInteraction"},
    {"DrawInTutorialShown"},
    {"ColourItTutorialShown"},
    {"RateMeShown"},
    {"PNL_Popups.MorvikShown"},
    {"AtLeastOnePenBought", "AtLeastOneBought"},
    {.key = "NotificationPermissionCheckRequired", .fallback = 1},
};
constexpr MovedKey movedInts[] = {
    {"JackpotStars"},
    {"CurrentFreeCoins"},
    {"HighestClaimedDay"},
    {.key = "EorProgress", .fallback = 1},
    {.key = "PreviousOverallLevelIndex", .fallback = -1},
    {.key = "PreviousChallengeLevelIndex", .fallback = -1},
    {"DrawInPrizeProgress", "PrizeProgress"},
    {"DrawInPrizeLevel", "PrizeLevel"},
    {"DrawInLevelIndex", "CurrentLevelIndex"},
    {"ColourItLevelIndex", "ColourItCurrentLevelIndex"},
};

/// An older value: `fallback` when there is none, and nothing when it is not a whole number, which leaves
/// what the profile holds as it is.
std::optional<int> OlderOr(const std::string& key, int fallback) { return Prefs().GetWhole(key, fallback); }

template <class... Args>
std::optional<int> Older(fmt::format_string<Args...> key, Args&&... args) {
    return OlderOr(fmt::format(key, std::forward<Args>(args)...), 0);
}

/// An older value that is stored, or nothing.
std::optional<int> StoredOlder(const std::string& key) {
    if (!Prefs().HasKey(key)) return std::nullopt;
    return OlderOr(key, 0);
}

void RaiseTo(int& value, std::optional<int> other) {
    if (other) value = std::max(value, *other);
}

void SetFlag(bool& flag, std::optional<int> older) {
    if (older) flag = *older != 0;
}

/// A copy of the first record with that key, or a new one.
template <class Record, class Key>
Record RecordFor(const std::vector<Record>& records, Key Record::*keyMember, const Key& key) {
    const auto found = std::ranges::find(records, key, keyMember);
    Record record = found == records.end() ? Record() : *found;
    record.*keyMember = key;
    return record;
}

/// Stars won before there were end-of-round rewards do not pay them afterwards.
void MergeRating(SaveLevelData& level, std::optional<int> olderRating) {
    if (!olderRating) return;
    level.RaiseRating(*olderRating);
    RaiseTo(level.luckyPenAwardedLevel, level.rating);
    level.hasLuckyDipped |= level.rating > 0;
}

void MergeSeason(SeasonData& season, const SeasonDefinition& definition, int s) {
    season.unlocked |= Older("SeasonUnlocked_{0}", s).value_or(0) != 0;
    season.sketchbooks.resize(definition.SketchbookCount());
    for (int b = 0; b < definition.SketchbookCount(); ++b) {
        SketchbookData& sketchbook = season.sketchbooks[b];
        SetFlag(sketchbook.unlocked, Older("SketchbookUnlocked_{0}_{1}", s, b));
        SetFlag(sketchbook.unlockShown, Older("SketchbookUnlockShown_{0}_{1}", s, b));
        sketchbook.unlockShown |= b == 0;
        sketchbook.levels.resize(definition.sketchbookDefinitions[b]->LevelCount());
        for (int l = 0; l < std::ssize(sketchbook.levels); ++l)
            MergeRating(sketchbook.levels[l], Older("StarRating_{0}_{1}_{2}", s, b, l));
    }
}

void MergePen(PenData& record) {
    const std::string name = NameOf(record.pen);
    const bool owned = Older("Unlocked{}", name).value_or(0) != 0;
    record.unlocked |= owned;
    record.purchased |= owned;
    RaiseTo(record.adsWatched, Older("AdsWatched{}", name));
}

/// Replaces `records` by one for each of `definitions`, in their order, and has `merge` update it.
template <class Record, class Key, class Definitions, class KeyOf, class Merge>
void Rebuild(std::vector<Record>& records, Key Record::*keyMember, const Definitions& definitions,
             KeyOf keyOf, Merge merge) {
    std::vector<Record> rebuilt;
    for (int i = 0; i < std::ssize(definitions); ++i)
        merge(rebuilt.emplace_back(RecordFor(records, keyMember, std::invoke(keyOf, definitions[i]))), i);
    records = std::move(rebuilt);
}

template <class T>
Handle<T> FindInScene(std::string_view description) {
    const Handle<T> found = Scene::Root().GetBelow<T>(Include::All);
    if (!found)
        Log::Error(
            "Unable to find {} component within the environment to extract old Player Pref information",
            description);
    return found;
}

}  // namespace

bool SaveProfile::ConvertDataFromPlayerPrefs() {
    const auto game = FindInScene<Game>("a Tandrel.Game");
    const auto drawIn = FindInScene<DrawIn>("a DrawIn");
    const auto challenges = FindInScene<DailyChallenges>("Daily Challenges");
    if (!game || !drawIn || !challenges) return false;

    SetFlag(acceptedLocalNotifications, Older("UserAcceptedLocalNotifications"));
    SetFlag(acceptedAnalytics, Older("AcceptedAnalyticSent"));
    RaiseTo(totalDeaths, Older("TotalDeaths"));
    RaiseTo(totalCoins, Older("TotalCoins"));
    RaiseTo(hintsAvailable, Older("HintsAvailable"));
    if (const auto pen = OlderOr("CurrentPencilId", static_cast<int>(LocIDs::pencil_gray)))
        currentPen = std::max(currentPen, LocIDs{*pen});
    if (const auto pen = Older("CurrentFreePenCode")) currentFreePen = LocIDs{*pen};

    Rebuild(seasonData, &SeasonData::name, game->seasonDefinitions, &SeasonDefinition::seasonID,
            [&](SeasonData& season, int i) { MergeSeason(season, *game->seasonDefinitions[i], i); });
    Rebuild(challengeData, &ChallengeLevelData::path, challenges->levelData, &LevelData::path,
            [](ChallengeLevelData& record, int i) {
                MergeRating(record.data, Older("DailyChallenge_StarRating_{0}", i));
            });
    Rebuild(drawInData, &SideGameProgressData::path, drawIn->drawingPaths, &DrawPath::path,
            [](SideGameProgressData& record, int i) {
                RaiseTo(record.rating, Older("DrawIn_StarRating_{0}", i));
            });
    Rebuild(penData, &PenData::pen, game->pencils, &Pencil::nameId,
            [](PenData& record, int) { MergePen(record); });

    for (std::string_view key : movedTexts) WriteKeyedString(key, Prefs().GetString(key));
    for (const MovedKey& moved : movedBools) {
        if (const auto value = OlderOr(std::string(moved.olderKey), moved.fallback))
            WriteKeyedBool(moved.key, *value != 0);
    }
    for (const MovedKey& moved : movedInts) {
        if (const auto value = OlderOr(std::string(moved.olderKey), moved.fallback))
            WriteKeyedInt(moved.key, *value);
    }
    return true;
}

void Game::CheckForSerialisationUpdates() {
    const SeasonDefinition& season = *seasonDefinitions.at(0);
    // Written with the values taken over, so a profile that holds it holds them, and maybe newer ratings won
    // since. Keys that a failed save left behind are then only deleted, never taken over again.
    constexpr std::string_view heldKey = "FirstSeasonKeysTaken";
    const bool heldAlready = Data().ReadKeyedBool(heldKey);
    bool changed = false;
    std::vector<std::string> taken;
    // A value that cannot be read stays for a later version to make sense of.
    const auto take = [&](const std::string& key) -> std::optional<int> {
        const std::optional<int> value = StoredOlder(key);
        if (!value) return std::nullopt;
        taken.push_back(key);
        if (heldAlready) return std::nullopt;
        changed = true;
        return value;
    };

    for (int b = 0; b < season.SketchbookCount(); ++b) {
        SketchbookData& sketchbook = Data().GetSketchbookData(season.seasonID, b);
        if (const auto value = take(fmt::format("SketchbookUnlocked_{0}", b)))
            sketchbook.unlocked = *value != 0;
        if (const auto value = take(fmt::format("SketchbookUnlockShown_{0}", b)))
            sketchbook.unlockShown = *value != 0;

        for (int l = 0; l < season.sketchbookDefinitions[b]->LevelCount(); ++l) {
            changed |= l >= std::ssize(sketchbook.levels);
            SaveLevelData& level = Data().GetLevelData(season.seasonID, b, l);
            // Only ever raised, as stars are: a rating won since is never lowered by an older one.
            MergeRating(level, take(fmt::format("StarRating_{0}_{1}", b, l)));
        }
    }
    // The older keys go only once the profile that holds their values is on disk.
    if (!taken.empty() && !heldAlready) Data().WriteKeyedBool(heldKey, true);
    if (changed && !Data().Save()) return;
    if (taken.empty()) return;
    for (const std::string& key : taken) Prefs().DeleteKey(key);
    Prefs().Save();
}

}  // namespace Tandrel
