#pragma once

#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

/// One level of the line-length game. In content it is just the path.
struct DrawPath {
    /// Of the level's template, and the key of its saved rating.
    std::string path;
    /// Set by `DrawIn::UpdateLockedStates`.
    bool Unlocked = false;
};

/// The line-length game's levels and the player's progress through them.
class DrawIn : public Component {
public:
    NAMED_MEMBER_ENUM(Rating, TooShort, Poor, Good, Great, Perfect, TooLong);
    using DrawPathList = std::vector<DrawPath>;

    static void Describe(Schema<DrawIn>& schema);
    static inline Handle<DrawIn> Inst;

    // These three reach the file with the next save.
    static int CurrentLevelIndex();
    static void SetCurrentLevelIndex(int index);
    static int PrizeLevel();
    static void SetPrizeLevel(int level);
    static int PrizeProgress();
    static void SetPrizeProgress(int progress);

    /// Fails when the saved index lies outside the list.
    const DrawPath& CurrentLevelPrefab() const { return drawingPaths.at(CurrentLevelIndex()); }
    int CurrentStarRating() const { return GetStarRating(CurrentLevelIndex()); }
    /// The saved best, 0 for none; -1 and an error line for a bad index.
    int GetStarRating(int index) const;
    /// Saves a rating from `Poor` to `Perfect` that beats the saved one.
    void SetStarRating(int index, int stars) const;
    void SetStarRating(int stars) const { SetStarRating(CurrentLevelIndex(), stars); }
    /// A level is open once the one before it has a rating.
    void UpdateLockedStates();

    DrawPathList drawingPaths;

private:
    void OnWake() override { Inst = this; }
    bool CheckIndex(int index, std::string_view verb) const;
};
