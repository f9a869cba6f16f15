/*
 * Reads a level entry from content and fills in what it leaves out, from the level's template or a
 * picture found by its path.
 */
#include "Game/Definitions/LevelData.h"

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Render/Sprite.h"
#include "Game/Game.h"
#include "LevelPlay/Level/LevelSegment.h"

void LevelData::Describe(Schema<LevelData>& schema) {
    schema.Field("path", &LevelData::path)
        .Field("environment", &LevelData::environment)
        .Field("screenshotSprite", &LevelData::screenshotSprite)
        .Field("pctPlayersBeaten", &LevelData::pctPlayersBeaten);
}

void Read(const Node& node, LevelData& level, const ReadContext& context) {
    if (node.IsScalar())
        level.path = node.Text();
    else
        TypeInfoFor<LevelData>().ReadFields(&level, node, context);
    // Checked after either form has set the path, so a misspelt one fails as the list is read and
    // not when the level is opened.
    if (!AnyTemplate::Exists(level.path)) node.Fail("there is no level '{}'", level.path);
}

Tandrel::Environment LevelData::Environment() const {
    // Kept in the mutable field, so later calls on this object need not load the template again.
    if (!environment) environment = Template<LevelSegment>::Load(path)->environment;
    return *environment;
}

Template<CharacterArt> LevelData::CharacterArt() const {
    return Tandrel::Game::Inst->CharacterArtFor(Environment());
}

AssetRef<Sprite> LevelData::ScreenshotSprite() const {
    const std::string picture = "Art/" + path;
    if (screenshotSprite || !(Content::Locate(picture, ".png") || Content::Locate(picture, ".svg")))
        return screenshotSprite;
    return LoadAsset<Sprite>(picture);
}
