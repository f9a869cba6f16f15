/*
 * Holds the level list and the rules, and stands between the round, the chooser and the save
 * profile. Ratings are kept under each level's path, while the current level and the prize state
 * are plain keyed integers. SetStarRating saves the profile only when a rating beats the stored
 * one, and UpdateLockedStates has to run again before the Unlocked flags reflect it.
 */
#include "SideGames/DrawIn/DrawIn.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Material.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Platform/Log.h"

using Tandrel::Game;

namespace {

constexpr std::string_view levelIndexKey = "DrawInLevelIndex";
constexpr std::string_view prizeLevelKey = "DrawInPrizeLevel";
constexpr std::string_view prizeProgressKey = "DrawInPrizeProgress";

}  // namespace

// In content a level is a bare string, and a path with no template behind it fails on reading
// rather than when the level is opened.
static void Read(const Node& node, DrawPath& level, const ReadContext&) {
    level.path = node.Text();
    if (!AnyTemplate::Exists(level.path)) node.Fail("there is no drawing '{}'", level.path);
}

REGISTER_COMPONENT(DrawIn);

void DrawIn::Describe(Schema<DrawIn>& schema) {
    schema.Field("drawingPaths", &DrawIn::drawingPaths)
        .Field("coinsPerStar", &DrawIn::coinsPerStar)
        .Field("ratingSegments", &DrawIn::ratingSegments)
        .Field("ratingColors", &DrawIn::ratingColors)
        .Field("dottedLineMaterial", &DrawIn::dottedLineMaterial)
        .Field("outlineMaterial", &DrawIn::outlineMaterial)
        .Field("dottedLineScale", &DrawIn::dottedLineScale)
        .Field("dottedLineSpeed", &DrawIn::dottedLineSpeed)
        .Field("ratingMaterials", &DrawIn::ratingMaterials)
        .Field("lineWidth", &DrawIn::lineWidth)
        .Field("badStateOutlineWidth", &DrawIn::badStateOutlineWidth)
        .Field("menuOutlineWidth", &DrawIn::menuOutlineWidth)
        .Field("lineGrowthSpeed", &DrawIn::lineGrowthSpeed)
        .Field("perfectLeeway", &DrawIn::perfectLeeway);
}

int DrawIn::CurrentLevelIndex() { return Game::Data().ReadKeyedInt(levelIndexKey); }
void DrawIn::SetCurrentLevelIndex(int index) { Game::Data().WriteKeyedInt(levelIndexKey, index); }
int DrawIn::PrizeLevel() { return Game::Data().ReadKeyedInt(prizeLevelKey); }
void DrawIn::SetPrizeLevel(int level) { Game::Data().WriteKeyedInt(prizeLevelKey, level); }
int DrawIn::PrizeProgress() { return Game::Data().ReadKeyedInt(prizeProgressKey); }
void DrawIn::SetPrizeProgress(int progress) { Game::Data().WriteKeyedInt(prizeProgressKey, progress); }

bool DrawIn::CheckIndex(int index, std::string_view verb) const {
    if (index >= 0 && index < std::ssize(drawingPaths)) return true;
    Log::Error("Unable to {} stars rating for Draw In level index {}. Index out of bounds", verb, index);
    return false;
}

int DrawIn::GetStarRating(int index) const {
    return CheckIndex(index, "get") ? Game::Data().GetDrawInData(drawingPaths[index].path).rating : -1;
}

void DrawIn::SetStarRating(int index, int stars) const {
    if (!CheckIndex(index, "set")) return;
    Tandrel::SideGameProgressData& record = Game::Data().GetDrawInData(drawingPaths[index].path);
    if (stars <= record.rating || stars > Tandrel::SideGameProgressData::MaxRating) return;
    record.rating = stars;
    Game::Data().Save();
}

void DrawIn::UpdateLockedStates() {
    // With ratings 2, 0, 3 the first two levels are open and the third is shut, whatever its own
    // rating.
    for (int i = 0; i < std::ssize(drawingPaths); ++i)
        drawingPaths[i].Unlocked = i == 0 || GetStarRating(i - 1) > 0;
}

DrawIn::Rating DrawIn::Rate(float lineLength, float outlineLength) const {
    // Tested first because the leeway reaches to both sides of the outline's length: by the bands
    // alone, 9.97 on an outline of 10 would be Great and 10.03 TooLong.
    if (std::abs(lineLength - outlineLength) < perfectLeeway) return Rating::Perfect;
    // Each band's length is taken off until the rest fits in one, and that band's index is the
    // rating. With the default shares, a line of 8.5 on an outline of 10 leaves 2.5, then 0.5,
    // which is under the third band's 1, so it is Good.
    for (size_t i = 0; i < ratingSegments.size(); ++i) {
        const float segment = ratingSegments[i] * outlineLength;
        if (lineLength < segment) return static_cast<Rating>(i);
        lineLength -= segment;
    }
    return Rating::TooLong;
}
