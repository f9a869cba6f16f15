#pragma once

#include "Foundation/Localisation/SubstitutionEntry.h"
#include "Foundation/Utilities/SerialTime.h"
#include "Game/Definitions/SketchbookDefinition.h"

/// A run of sketchbooks, shown always or only between two dates.
class SeasonDefinition : public Asset {
public:
    static void Describe(Schema<SeasonDefinition>& schema);

    bool IsVisible() const;
    bool IsLimitedTime() const { return hasLimitedVisibleTime; }
    /// Until its window closes; the largest span for a season without one.
    TimeSpan RemainingVisibleTime() const;

    int SketchbookCount() const { return static_cast<int>(sketchbookDefinitions.size()); }
    /// How many levels the sketchbooks before that one hold.
    int LevelCountBefore(int sketchbook) const;
    int LevelCount() const { return LevelCountBefore(SketchbookCount()); }
    /// The colour behind a level of that theme. Fails when the season has none for it.
    Color BackgroundColor(Tandrel::Environment environment) const;

    /// Its key in the save file, which must never change once released.
    std::string seasonID;
    Quorvant::SubstitutionEntry seasonName;
    Color menuTitleColor;
    /// Shown on its card in the season carousel.
    AnyTemplate menuAnim;
    std::vector<AssetRef<SketchbookDefinition>> sketchbookDefinitions;
    /// Set by `Tandrel::Game::UpdateStarSystem`.
    bool Unlocked = false;

private:
    /// The colour behind a level, for each theme. Seasons can share one.
    struct Backgrounds;

    AssetRef<Backgrounds> backgroundColorAssignments;
    bool hasLimitedVisibleTime = false;
    bool isVisible = true;
    Quorvant::SerialDateTime visibleStartDateTime, visibleEndDateTime;
};
