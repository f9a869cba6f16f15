#pragma once

#include <array>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

struct Material;

/// One level of the line-length game. In content it is just the path.
struct DrawPath {
    /// Of the level's template, and the key of its saved rating.
    std::string path;
    /// Set by `DrawIn::UpdateLockedStates`.
    bool Unlocked = false;
};

/// The line-length game's levels, rules and looks, and the player's progress through them.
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

    /// How a line of that length does on an outline of that length.
    Rating Rate(float lineLength, float outlineLength) const;
    static bool IsSuccess(Rating rating) { return rating != Rating::TooShort && rating != Rating::TooLong; }

    // Lengths are in the units of the shapes' vertices, widths in world units.
    DrawPathList drawingPaths;
    /// What each rating up to `Perfect` is worth. A round pays what it adds to the level's best.
    std::array<int, 5> coinsPerStar{};
    /// The shares of the outline that the ratings up to `Great` span, one after the other.
    std::array<float, 4> ratingSegments{0.6f, 0.2f, 0.1f, 0.1f};
    /// The first is that of a finished outline.
    std::array<Color, 4> ratingColors{
        {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 0.9215686f, 0.0156863f, 1}, {0, 1, 0, 1}}};
    AssetRef<Material> dottedLineMaterial, outlineMaterial;
    float dottedLineScale = 1;  // the length of one dash with its gap
    float dottedLineSpeed = 1;  // dashes a second
    /// Of a shape's picture, by rating.
    std::array<AssetRef<Material>, 6> ratingMaterials;
    float lineWidth = 0.025f, badStateOutlineWidth = 0.02f, menuOutlineWidth = 0.02f;
    float lineGrowthSpeed = 1;    // length a second
    float perfectLeeway = 0.05f;  // a length, either way

private:
    void OnWake() override { Inst = this; }
    bool CheckIndex(int index, std::string_view verb) const;
};
