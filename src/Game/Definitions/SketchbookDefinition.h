#pragma once

#include <vector>

#include "Foundation/Localisation/SubstitutionEntry.h"
#include "Game/Definitions/LevelData.h"

struct LevelDefinition;

/// A set of levels that opens once enough stars are earned in its season's earlier sketchbooks.
class SketchbookDefinition : public Asset {
public:
    static void Describe(Schema<SketchbookDefinition>& schema);

    int LevelCount() const { return static_cast<int>(levelPaths.size()); }

    Quorvant::SubstitutionEntry sketchbookName;
    int starsRequired = 0;
    /// In play order. Saved ratings are found by position, so a released list only ever grows at its end.
    std::vector<LevelData> levelPaths;
    /// Descriptions only: play goes by `levelPaths`.
    std::vector<AssetRef<LevelDefinition>> levelDefinitions;
    AssetRef<Sprite> sprite;
    Color bgColor, shadowColor, frameColor;

    // Set by `Tandrel::Game::UpdateStarSystem`.
    bool Unlocked = false;
    int StarsEarned = 0;
};
