/*
 * Registers the level description as an asset and ties each field name in its data to a member, so
 * a renamed string no longer matches data saved under the old name.
 */
#include "LevelPlay/Level/LevelDefinition.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Sprite.h"

REGISTER_ASSET(LevelDefinition);

void LevelDefinition::Describe(Schema<LevelDefinition>& schema) {
    schema.Field("levelName", &LevelDefinition::levelName)
        .Field("environment", &LevelDefinition::environment)
        .Field("characterArt", &LevelDefinition::characterArt)
        .Field("levels", &LevelDefinition::levels)
        .Field("level", &LevelDefinition::level)
        .Field("screenshotSprite", &LevelDefinition::screenshotSprite);
}
