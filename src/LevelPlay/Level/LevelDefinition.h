/*
 * Holds what menus need to present a level, along with templates of the playable level itself.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Template.h"
#include "Game/Definitions/Environment.h"

class CharacterArt;
class LevelSegment;
class Sprite;

/// Describes a level for maps and sketchbooks.
struct LevelDefinition : Asset {
    static void Describe(Schema<LevelDefinition>& schema);

    // The leading `::` is needed because this method's name hides the class of the same name
    // inside the struct.
    Template<::CharacterArt> CharacterArt() const { return characterArt; }

    std::string levelName;
    Tandrel::Environment environment{};
    Template<::CharacterArt> characterArt;
    std::vector<Template<LevelSegment>> levels;
    Template<LevelSegment> level;
    AssetRef<Sprite> screenshotSprite;
};
