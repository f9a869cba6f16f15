/*
 * Answers what the saga map asks about the current sketchbook, and switches the objects that show
 * stars and locks. Nothing is cached: each query asks the game again, so an answer holds only
 * until the sketchbook or its progress changes. Level indices count from 0 within the sketchbook.
 */
#include "Game/SagaMap/LevelStanding.h"

#include "Foundation/Utilities/Collections.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"

using Tandrel::Game;

int CurrentLevelCount() {
    const AssetRef<SketchbookDefinition> sketchbook = Game::Inst->CurrentSketchbook();
    return sketchbook ? sketchbook->LevelCount() : 0;
}

int LevelNumber(int levelIndex) { return Game::Inst->CurrentSketchbookStartLevel() + levelIndex + 1; }

int PlayersPlaceIndex() {
    const int count = CurrentLevelCount();
    // No stars means not won: ratings 3, 1, 0, 2 give index 2, although a later level has stars.
    for (int level = 0; level < count; ++level)
        if (StarsOfLevel(level) == 0) return level;
    return count - 1;
}

bool IsLevelOpen(int levelIndex) {
    const AssetRef<SketchbookDefinition> sketchbook = Game::Inst->CurrentSketchbook();
    return sketchbook && VaskUtils::At(sketchbook->levelPaths, levelIndex).Unlocked && sketchbook->Unlocked;
}

int StarsOfLevel(int levelIndex) {
    return Game::Inst->GetStarRating(Game::CurrentSeasonIndex(), Game::Inst->CurrentSketchbookIndex(),
                                     levelIndex);
}

void ShowStars(int stars, const std::vector<Handle<Object>>& starFills) {
    // With 2 stars, fills 0 and 1 show and the rest hide.
    for (int star = 0; star < std::ssize(starFills); ++star) starFills[star]->SetActive(star < stars);
}

void ShowLock(bool open, const std::vector<Handle<Object>>& whenLocked,
              const std::vector<Handle<Object>>& whenOpen) {
    for (const Handle<Object>& object : whenLocked) object->SetActive(!open);
    for (const Handle<Object>& object : whenOpen) object->SetActive(open);
}
