/*
 * Keeps the list of pictures to colour, loads one by its index, and stores the current index in
 * the save data. Since only the index is saved, inserting or reordering pictures makes an old save
 * point to a different one.
 */
#include "SideGames/ColourIt/ColourIt.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/Utilities/Collections.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"

namespace {
constexpr std::string_view levelIndexKey = "ColourItLevelIndex";
}

static void Read(const Node& node, ColourItPath& picture, const ReadContext&) {
    picture.path = node.Text();
    // Checking here reports a wrong path while content is read, before anyone opens the picture.
    if (!AnyTemplate::Exists(picture.path)) node.Fail("there is no picture '{}'", picture.path);
}

REGISTER_COMPONENT(ColourIt);

void ColourIt::Describe(Schema<ColourIt>& schema) {
    schema.Field("colouringPaths", &ColourIt::colouringPaths);
}

int ColourIt::CurrentLevelIndex() { return Tandrel::Game::Data().ReadKeyedInt(levelIndexKey); }

void ColourIt::SetCurrentLevelIndex(int index) { Tandrel::Game::Data().WriteKeyedInt(levelIndexKey, index); }

Template<ColouringInDefinition> ColourIt::LoadPicture(int index) const {
    return Template<ColouringInDefinition>::Load(VaskUtils::At(colouringPaths, index).path);
}
