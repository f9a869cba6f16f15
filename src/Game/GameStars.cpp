/*
 * Derives star totals, unlock flags and each season's entry level from the ratings and manual
 * unlocks in the profile. UpdateStarSystem rebuilds all of this in one pass, and the accessors of
 * the totals read what its last run left in the shared GameState. Changing a campaign rating or a
 * manual unlock follows one path: find the season's key, change the profile, save, then rebuild. A
 * season index out of range is logged and answered with -1, false or null, or the change is
 * dropped. Calls that take no indices use the current position, and those for ratings and level
 * data turn to DailyChallenges during a challenge.
 */
#include "Foundation/UI/Binding/TextField.h"
#include "Game/DailyChallenges.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/GameState.h"
#include "Game/SaveData/SaveProfile.h"
#include "Platform/Log.h"
#include "Screens/LevelChoice/PNL_LevelSelect.h"

namespace Tandrel {
namespace {

/// The season's key in the profile. For a bad index, null and the error line "Unable to `attempt` ...".
const std::string* SeasonId(const Game& game, int seasonIndex, std::string_view attempt) {
    if (seasonIndex >= 0 && seasonIndex < std::ssize(game.seasonDefinitions))
        return &game.seasonDefinitions[seasonIndex]->seasonID;
    Log::Error("Unable to {} for a season with the index {}. Index is out of range", attempt, seasonIndex);
    return nullptr;
}

int OfCurrentSeason(const std::vector<int>& totals) {
    // The totals are empty until UpdateStarSystem first runs; from then on they have one entry per
    // season.
    return totals.empty() ? 0 : totals.at(Game::CurrentSeasonIndex());
}

}  // namespace

// Starts from zero on every run, so it can be repeated after any change without counting stars
// twice. It also writes to the season, sketchbook and level definitions themselves, which is where
// other code finds the unlock flags.
void Game::UpdateStarSystem() {
    GameState& state = *gameState;
    state.totalStars = 0;
    state.totalStarsPerSeason.assign(seasonDefinitions.size(), 0);
    state.totalPossibleStars.assign(seasonDefinitions.size(), 0);
    lowestScoredLevelPerSeason.assign(seasonDefinitions.size(), {});
    lowestUnfinishedSeason.reset();

    // One threshold for the whole campaign: a later season gets an entry only for a still lower rating.
    int lowest = SaveLevelData::MaxRating;
    // Suppose the maximum is 3 and the open levels are rated 3, 2, 2, 1 in the first season and 1,
    // 0 in the second. The first season's entry moves to its second level and then its fourth, and
    // the second season's entry is its second level, as its first does not beat 1.
    for (int s = 0; s < std::ssize(seasonDefinitions); ++s) {
        SeasonDefinition& season = *seasonDefinitions[s];
        season.Unlocked = true;
        for (int b = 0; b < season.SketchbookCount(); ++b) {
            SketchbookDefinition& sketchbook = *season.sketchbookDefinitions[b];
            // At this point the season's total covers just the earlier sketchbooks, because a
            // sketchbook's own stars are added after its levels. With 12 and 9 stars in the first
            // two, a third one that requires 20 opens at 21. Moving that addition up would let a
            // sketchbook count towards its own unlocking.
            sketchbook.Unlocked = b == 0 || state.totalStarsPerSeason[s] >= sketchbook.starsRequired ||
                                  GetSketchbookManuallyUnlocked(s, b);
            sketchbook.StarsEarned = 0;
            for (int l = 0; l < sketchbook.LevelCount(); ++l) {
                sketchbook.levelPaths[l].Unlocked = true;
                const int rating = GetStarRating(s, b, l);
                sketchbook.StarsEarned += rating;
                // The comparison is strict, so among equal ratings the earliest level stays the
                // entry. Levels of locked sketchbooks or hidden seasons cannot become an entry,
                // yet their stars have already been added above.
                if (rating >= lowest || !sketchbook.Unlocked || !season.IsVisible()) continue;
                lowest = rating;
                lowestScoredLevelPerSeason[s] = {b, l};
                // Once set, this keeps its value, so it names the first season that got an entry.
                lowestUnfinishedSeason = lowestUnfinishedSeason.value_or(s);
            }
            state.totalStarsPerSeason[s] += sketchbook.StarsEarned;
        }
        state.totalStars += state.totalStarsPerSeason[s];
        // Locked sketchbooks count here too, so the possible total does not grow as the player
        // unlocks them.
        state.totalPossibleStars[s] = SaveLevelData::MaxRating * season.LevelCount();
    }
    // True when no open level in a visible season is rated below the maximum; stars still behind a
    // locked sketchbook do not prevent it.
    state.allStarsCollected = !lowestUnfinishedSeason;
    // The text is made from the new totals, so it is published last.
    PublishTotalStars();
}

int Game::TotalStars() { return gameState->totalStars; }
const std::vector<int>& Game::TotalStarsPerSeason() { return gameState->totalStarsPerSeason; }
const std::vector<int>& Game::TotalPossibleStars() { return gameState->totalPossibleStars; }
int Game::CurrentTotalStars() { return OfCurrentSeason(TotalStarsPerSeason()); }
int Game::CurrentTotalPossibleStars() { return OfCurrentSeason(TotalPossibleStars()); }
bool Game::AllStarsCollected() { return gameState->allStarsCollected; }

void Game::PublishTotalStars() {
    TextFieldNoLoc::UpdateUiElement(TextField::DataField::TotalStars,
                                    fmt::format("{0}/{1}", CurrentTotalStars(), CurrentTotalPossibleStars()));
}

int Game::GetStarRating(int seasonIndex, int sketchbookIndex, int levelIndex) const {
    const std::string* season = SeasonId(*this, seasonIndex, "get the star rating");
    // A rating of -1 tells a bad season index apart from a level rated 0.
    return season ? Data().GetLevelData(*season, sketchbookIndex, levelIndex).rating : -1;
}

int Game::GetStarRating() const {
    if (IsInDailyChallenge()) return DailyChallenges::Inst->GetStarRating(currentLevelIndex);
    return GetStarRating(CurrentSeasonIndex(), currentSketchbookIndex, currentLevelIndex);
}

void Game::SetStarRating(int seasonIndex, int sketchbookIndex, int levelIndex, int stars) {
    const std::string* season = SeasonId(*this, seasonIndex, "set the star rating");
    // When RaiseRating answers false, neither the save nor the rebuild takes place. The null check
    // must stay in front, as the key is dereferenced after it.
    if (!season || !Data().GetLevelData(*season, sketchbookIndex, levelIndex).RaiseRating(stars)) return;
    Data().Save();
    UpdateStarSystem();
}

void Game::SetStarRating(int stars) {
    if (IsInDailyChallenge())
        DailyChallenges::Inst->SetStarRating(currentLevelIndex, stars);
    else
        SetStarRating(CurrentSeasonIndex(), currentSketchbookIndex, currentLevelIndex, stars);
}

SaveLevelData* Game::GetLevelData() const {
    if (IsInDailyChallenge()) return DailyChallenges::Inst->GetLevelSaveData(currentLevelIndex);
    const std::string* season = SeasonId(*this, CurrentSeasonIndex(), "get the level data");
    // The caller gets a pointer to the profile's own entry, so writes through it change the
    // profile but are neither saved nor followed by a rebuild here.
    return season ? &Data().GetLevelData(*season, currentSketchbookIndex, currentLevelIndex) : nullptr;
}

bool Game::GetSketchbookManuallyUnlocked(int seasonIndex, int sketchbookIndex) const {
    const std::string* season =
        SeasonId(*this, seasonIndex, "get the season sketchbook manually unlocked flag");
    return season && Data().GetSketchbookData(*season, sketchbookIndex).unlocked;
}

void Game::ManuallyUnlockSketchbook(int seasonIndex, int sketchbookIndex) {
    const std::string* season =
        SeasonId(*this, seasonIndex, "set the season sketchbook manually unlocked flag");
    if (!season) return;
    Data().GetSketchbookData(*season, sketchbookIndex).unlocked = true;
    Data().Save();
    // The flag on the definition changes only in this rebuild, which reads back the profile entry
    // set above.
    UpdateStarSystem();
}

void Game::ManuallyUnlockCurrentSketchbook() {
    ManuallyUnlockSketchbook(CurrentSeasonIndex(), currentSketchbookIndex);
}

bool Game::GetSeasonManuallyUnlocked(int seasonIndex) const {
    const std::string* season = SeasonId(*this, seasonIndex, "get the season manually unlocked flag");
    return season && Data().GetSeasonData(*season).unlocked;
}

void Game::ManuallyUnlockSeason(int seasonIndex) {
    const std::string* season = SeasonId(*this, seasonIndex, "set the season manually unlocked flag");
    if (!season) return;
    Data().GetSeasonData(*season).unlocked = true;
    Data().Save();
    UpdateStarSystem();
    // The panel is refreshed after the rebuild so that it can show the new state, and it is left
    // alone when it does not exist or is not active.
    if (PNL_LevelSelect::Inst && PNL_LevelSelect::Inst->IsActiveAndEnabled())
        PNL_LevelSelect::Inst->UpdateLevels();
}

void Game::ManuallyUnlockCurrentSeason() { ManuallyUnlockSeason(CurrentSeasonIndex()); }

bool Game::GetSketchbookUnlockShown(int seasonIndex, int sketchbookIndex) const {
    const std::string* season = SeasonId(*this, seasonIndex, "get the season sketchbook unlock shown flag");
    return season && Data().GetSketchbookData(*season, sketchbookIndex).unlockShown;
}

void Game::SetSketchbookUnlockShown(int seasonIndex, int sketchbookIndex) {
    const std::string* season = SeasonId(*this, seasonIndex, "set the season sketchbook unlock shown flag");
    // The flag plays no part in unlocking, so no rebuild follows, and this call does not save by
    // itself.
    if (season) Data().GetSketchbookData(*season, sketchbookIndex).unlockShown = true;
}

}  // namespace Tandrel
