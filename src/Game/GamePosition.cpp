/*
 * Holds the player's place in the campaign as season, sketchbook and level indices, and turns it
 * into definitions, level data and running level numbers. The season setter and the sketchbook
 * setter also cache how many levels come before their choice, so both have to run again when the
 * definitions change. The season is set before the sketchbook, whose start level is looked up in
 * the current season. During a daily challenge the level index points into the challenge's own
 * list instead, and the cached start levels are left out.
 */
#include "Game/DailyChallenges.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/GameState.h"
#include "Platform/Log.h"

namespace Tandrel {
namespace {

template <class T>
bool Holds(const std::vector<T>& list, int index) {
    // The signed size keeps the comparison free of unsigned conversion, and an empty list holds no
    // index at all.
    return index >= 0 && index < std::ssize(list);
}

}  // namespace

int Game::CurrentSeasonIndex() { return gameState->currentSeasonIndex; }
int Game::CurrentSeasonStartLevel() { return gameState->currentSeasonStartLevel; }

void Game::SetCurrentSeasonIndex(int index) {
    const auto& seasons = Inst->seasonDefinitions;
    gameState->currentSeasonIndex = Clamp(index, 0, static_cast<int>(seasons.size()) - 1);
    gameState->currentSeasonStartLevel = 0;
    // The sum runs to the clamped index, not to the argument. With seasons of 30, 20 and 25
    // levels, index 2 starts at level 50, and so does index 7.
    for (int i = 0; i < CurrentSeasonIndex(); ++i)
        gameState->currentSeasonStartLevel += seasons[i]->LevelCount();
}

void Game::SetCurrentSketchbookIndex(int index) {
    currentSketchbookIndex = index;
    currentSketchbookStartLevel = CurrentSeason().LevelCountBefore(index);
}

int Game::OverallLevelIndex() const {
    if (IsInDailyChallenge()) return currentLevelIndex;
    // All three parts count from zero: a season start of 50, a sketchbook start of 12 and level 3
    // give 65.
    return CurrentSeasonStartLevel() + currentSketchbookStartLevel + currentLevelIndex;
}

int Game::GetSketchbookStartIndex(int season, int sketchbook) const {
    return seasonDefinitions.at(season)->LevelCountBefore(sketchbook);
}

SeasonDefinition& Game::CurrentSeason() const { return *seasonDefinitions.at(CurrentSeasonIndex()); }

const std::vector<AssetRef<SketchbookDefinition>>& Game::CurrentSketchbookDefinitions() const {
    return CurrentSeason().sketchbookDefinitions;
}

AssetRef<SketchbookDefinition> Game::CurrentSketchbook() const {
    const auto& sketchbooks = CurrentSketchbookDefinitions();
    return Holds(sketchbooks, currentSketchbookIndex) ? sketchbooks[currentSketchbookIndex] : nullptr;
}

const LevelData* Game::CurrentLevelData() const {
    // This has to come first, because the campaign branch below dereferences the sketchbook.
    if (!IsInDailyChallenge() && !CurrentSketchbook()) return nullptr;
    const auto& levels =
        IsInDailyChallenge() ? DailyChallenges::Inst->levelData : CurrentSketchbook()->levelPaths;
    return Holds(levels, currentLevelIndex) ? &levels[currentLevelIndex] : nullptr;
}

Template<CharacterArt> Game::CharacterArtFor(Environment environment) const {
    const auto found = characterArtAssignments.find(environment);
    if (found == characterArtAssignments.end())
        Fail("No character art is assigned to {}", NameOf(environment));
    return found->second;
}

Color Game::BackgroundColorFor(Environment environment) const {
    return (IsInDailyChallenge() ? *challengeSeasonDefinition : CurrentSeason()).BackgroundColor(environment);
}

void Game::FindSeasonEntryPoint() {
    // UpdateStarSystem fills this list, so it must have run before; on an empty list `at` throws.
    const LevelPosition entry = lowestScoredLevelPerSeason.at(CurrentSeasonIndex());
    SetCurrentSketchbookIndex(entry.sketchbook);
    currentLevelIndex = entry.level;
}

void Game::UpdateLastUnlockedLevelIndex() {
    const std::vector<LevelData>& levels = CurrentSketchbook()->levelPaths;
    // The first level counts as unlocked without a check, and the walk stops at the first locked
    // one. Flags of open, open, locked, open give 1.
    lastUnlockedLevelIndex = 0;
    while (Holds(levels, lastUnlockedLevelIndex + 1) && levels[lastUnlockedLevelIndex + 1].Unlocked)
        ++lastUnlockedLevelIndex;
}

// Moves to the next level with a carry, as in an odometer: from level 9 of a sketchbook with 10
// levels it goes to level 0 of the next sketchbook, and from the last sketchbook to the next
// visible season. Past the last season all three end at 0 and the answer is false. An index that
// is out of bounds also gives false, but leaves the three untouched.
bool Game::IncrementLevelTrackers(int& level, int& sketchbook, int& season) const {
    if (!Holds(seasonDefinitions, season)) {
        Log::Error("Unable to increment level trackers, recieved season index {0} is out of bounds", season);
        return false;
    }
    const auto& sketchbooks = seasonDefinitions[season]->sketchbookDefinitions;
    if (!Holds(sketchbooks, sketchbook)) {
        Log::Error("Unable to increment level trackers, recieved sketchbook index {0} is out of bounds",
                   sketchbook);
        return false;
    }

    if (++level < sketchbooks[sketchbook]->LevelCount()) return true;
    level = 0;
    if (Holds(sketchbooks, ++sketchbook)) return true;
    sketchbook = 0;
    // The step sits in the condition, so seasons that are not visible are passed over.
    while (Holds(seasonDefinitions, ++season))
        if (seasonDefinitions[season]->IsVisible()) return true;
    season = 0;
    return false;
}

void Game::SetNewFtueSketchbook() {
    if (!newFtueSketchbook) Fail("The game has no newFtueSketchbook");
    seasonDefinitions.at(0)->sketchbookDefinitions.at(0) = newFtueSketchbook;
    // The newcomer may hold another number of levels, and has no unlock flags yet.
    SetCurrentSeasonIndex(CurrentSeasonIndex());
    // This follows the season, since the sketchbook's start level is read from it.
    SetCurrentSketchbookIndex(currentSketchbookIndex);
    // The star system reads ratings from the profile, so it has to wait until that is loaded.
    if (DataState() == SaveDataState::Loaded) UpdateStarSystem();
}

}  // namespace Tandrel
