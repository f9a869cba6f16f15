#pragma once

#include <optional>
#include <string>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Template.h"
#include "Game/Definitions/Environment.h"

class CharacterArt;
class Sprite;

/// One level in a list of levels. In content it is the level's path, or a map of these fields.
class LevelData {
public:
    static void Describe(Schema<LevelData>& schema);

    /// The authored theme, or else the one that the level's own template names.
    Tandrel::Environment Environment() const;
    /// The character's skin for that theme.
    Template<::CharacterArt> CharacterArt() const;
    /// The authored picture, or else the one at "Art/" + `path`. Empty when there is neither.
    AssetRef<Sprite> ScreenshotSprite() const;

    /// Of the level's template. For a daily challenge it is also the key of its saved record.
    std::string path;
    int pctPlayersBeaten = 0;
    /// Set by `Tandrel::Game::UpdateStarSystem`.
    bool Unlocked = false;

private:
    mutable std::optional<Tandrel::Environment> environment;
    AssetRef<Sprite> screenshotSprite;
};

void Read(const Node& node, LevelData& level, const ReadContext& context);
