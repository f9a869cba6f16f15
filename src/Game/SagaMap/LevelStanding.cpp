#include "Game/SagaMap/LevelStanding.h"

#include "Foundation/Utilities/Collections.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"

using Tandrel::Game;

bool IsLevelOpen(int levelIndex) {
    const AssetRef<SketchbookDefinition> sketchbook = Game::Inst->CurrentSketchbook();
    return sketchbook && VaskUtils::At(sketchbook->levelPaths, levelIndex).Unlocked && sketchbook->Unlocked;
}

void ShowLevelStanding(int levelIndex, const std::vector<Handle<Object>>& starFills,
                       const std::vector<Handle<Object>>& whenLocked,
                       const std::vector<Handle<Object>>& whenUnlocked) {
    const Game& game = *Game::Inst;
    const bool unlocked = IsLevelOpen(levelIndex);
    const int rating =
        game.GetStarRating(Game::CurrentSeasonIndex(), game.CurrentSketchbookIndex(), levelIndex);
    for (int star = 0; star < std::ssize(starFills); ++star) starFills[star]->SetActive(star < rating);
    for (const Handle<Object>& object : whenLocked) object->SetActive(!unlocked);
    for (const Handle<Object>& object : whenUnlocked) object->SetActive(unlocked);
}
