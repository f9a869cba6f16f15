#pragma once

#include <deque>
#include <string>

enum class LocIDs : int;

namespace Quorvant::SaveData {
class ProfileArchive;
}

namespace Tandrel {

/// The best result on one level.
struct SaveLevelData {
    static constexpr int MaxRating = 3;

    int rating = 0;
    /// Stars already paid into the lucky-pen meter.
    int luckyPenAwardedLevel = 0;
    /// The level's one item draw has been taken.
    bool hasLuckyDipped = false;

    /// Keeps the better of `rating` and `stars`, up to `MaxRating`; true when that is a change.
    bool RaiseRating(int stars);
    void Serialise(Quorvant::SaveData::ProfileArchive& archive);
    std::string ToString() const;
};

struct SketchbookData {
    /// Unlocked by hand, whatever the stars.
    bool unlocked = false;
    /// Its unlock animation has been shown.
    bool unlockShown = false;
    std::deque<SaveLevelData> levels;

    void Serialise(Quorvant::SaveData::ProfileArchive& archive);
};

struct SeasonData {
    /// The season's `seasonID`.
    std::string name;
    /// Unlocked by hand.
    bool unlocked = false;
    std::deque<SketchbookData> sketchbooks;

    void Serialise(Quorvant::SaveData::ProfileArchive& archive);
    std::string ToString() const;
};

/// The best result on one daily challenge.
struct ChallengeLevelData {
    std::string path;
    SaveLevelData data;

    void Serialise(Quorvant::SaveData::ProfileArchive& archive);
    std::string ToString() const;
};

/// The best result on one drawing of the line-length game.
struct SideGameProgressData {
    static constexpr int MaxRating = 4;

    std::string path;
    int rating = 0;

    void Serialise(Quorvant::SaveData::ProfileArchive& archive);
    std::string ToString() const;
};

/// The player's claim to one pencil.
struct PenData {
    LocIDs pen{};
    bool unlocked = false;
    bool purchased = false;
    int adsWatched = 0;

    void Serialise(Quorvant::SaveData::ProfileArchive& archive);
    std::string ToString() const;
};

}  // namespace Tandrel
