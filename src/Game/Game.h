#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Template.h"
#include "Engine/Scene/Component.h"
#include "Game/Definitions/Environment.h"
#include "Game/Definitions/Rarity.h"

class CharacterArt;
class DeathCutscene;
class LevelData;
class LevelSegment;
class Pencil;
class Player;
class SeasonDefinition;
class SketchbookDefinition;
class TimedDestroy;
enum class LocIDs : int;
namespace Quorvant::Diagnostics {
class DiagnosticsManager;
}

namespace Tandrel {

class RewardBase;
class SaveProfile;
struct SaveLevelData;

NAMED_ENUM(SaveDataState, Error = -1, Unloaded, Loaded);

/// The game controller: the authored campaign and tuning, the player's profile and place in the campaign,
/// and the way from one level to the next. Each section below has its bodies in the file that it names.
class Game : public Component {
public:
    static void Describe(Schema<Game>& schema);
    static inline Handle<Game> Inst;

    // The profile (Game.cpp).

    /// The player's profile, loaded on first use. Fails when the save file cannot be read.
    static SaveProfile& Data();
    static SaveDataState DataState();
    /// Whether there is a profile, loading it if need be. Fails only for broken settings in the content,
    /// which are no fault of the player's save.
    static bool IsSaveDataValid();
    /// Why there is no profile: the save file's path and the cause, for the player and the log.
    static const std::string& SaveDataFailure();
    /// Deletes the save file and starts afresh; a save that could not be read is kept beside, as
    /// "default.data.damaged". Fails anywhere but on the main menu. When the file cannot be moved, the
    /// profile stays unloaded and `SaveDataFailure` says why.
    static void ResetSaveData();

    // The economy (GameEconomy.cpp). Each setter saves at once. The `Add`s stop at the largest integer.

    static int TotalCoins();
    static void SetTotalCoins(int coins);
    static void AddCoins(int coins);
    static int HintsAvailable();
    static void SetHintsAvailable(int hints);
    static void AddHints(int hints);
    static int LuckyTickets();
    /// A rise also sets `LuckyTicketCollectedThisRound`.
    static void SetLuckyTickets(int tickets);
    static void AddLuckyTickets(int tickets);
    static bool LuckyTicketCollectedThisRound();
    static void SetLuckyTicketCollectedThisRound(bool collected);
    /// Gives that flag and clears it.
    static bool ConsumeLuckyTicketThisRound();
    static float LuckyPenProgress();
    static void SetLuckyPenProgress(float progress);
    static float ItemDrawProgress();
    static void SetItemDrawProgress(float progress);

    // What the player has earned and not yet been given (GameOwed.cpp). It is kept in the profile, so that
    // whatever pays it out later, a flying coin or an opened box, can be cut short by the game's end at any
    // moment: the next start gives what is still owed. A change reaches the file with the next save, which
    // is to be the one that saves what the reward consumed.

    static int CoinsOwed();
    static void OweCoins(int coins);
    /// Credits up to `coins` of what is owed, and saves. Gives how many.
    static int PayOwedCoins(int coins);
    static int HintsOwed();
    static void OweHints(int hints);
    static int PayOwedHints(int hints);
    /// The rewards under one name that have yet to be applied, which replace what it held.
    static void SetRewardsOwed(std::string_view name, const std::vector<AssetRef<RewardBase>>& rewards);
    /// A jackpot prize that has been spun and not yet collected.
    static int JackpotCoinsOwed();
    static void SetJackpotCoinsOwed(int coins);
    /// What the advert on show gives if the player earns its reward, as `SketchbookUnlockRecord` writes it;
    /// empty for an advert whose reward means nothing to a later run. It also forgets any earlier reward.
    static void SetAdvertRewardOwed(const std::string& record);
    /// The player has earned the reward of the advert on show, which is then owed until it is given. Saves.
    static void MarkAdvertRewardEarned();
    static std::string SketchbookUnlockRecord(int seasonIndex, int sketchbookIndex);
    /// Scratch cards that lucky tickets have paid for and that have not yet been played out. One opens as
    /// a round's end is left, whichever way; it stays owed until its finds are owed as coins and hints, or
    /// the player declines it.
    static int ScratchCardsOwed();
    static void OweScratchCard();
    static void TakeScratchCardOwed();
    /// Gives, and saves, all that an earlier run left owed.
    static void SettleOwed();

    /// The coins for winning with `stars` a level whose best was `previousStars`, with any coin boost.
    int CoinsForRound(int stars, int previousStars) const;

    // These three reach the file with the next save.
    /// Rounds won since a level last offered a lucky ticket.
    static constexpr std::string_view eorProgressKey = "EorProgress";
    static int EorProgress();
    static void SetEorProgress(int rounds);
    /// Of the level that was won last, or -1.
    static int PreviousOverallLevelIndex();
    static void SetPreviousOverallLevelIndex(int index);
    static int PreviousChallengeLevelIndex();
    static void SetPreviousChallengeLevelIndex(int index);

    // Pencils (GamePencils.cpp). The list and the lookup are empty without a valid profile.

    /// In display order.
    const std::vector<Template<Pencil>>& Pencils() const { return sortedPencils; }
    static const std::map<LocIDs, Template<Pencil>>& PencilLookup();
    /// Of the selected pencil in `Pencils()`.
    int CurrentPencilIndex() const { return currentPencilIndex; }
    static LocIDs CurrentPencilId();
    /// Selects the pencil and saves.
    void SetCurrentPencilId(LocIDs id);
    /// The selected pencil, or the default one when the saved id names none.
    static Template<Pencil> CurrentPencilPrefab();
    /// The price and lucky-pen weight of the pencil's rarity.
    static PenClassData GetClassData(const Pencil& pen);
    /// How many pen records of the profile are marked as purchased.
    static int FindNumberOfPensOwned();

    // The place in the campaign (GamePosition.cpp).

    static int CurrentSeasonIndex();
    /// Clamped to the list of seasons.
    static void SetCurrentSeasonIndex(int index);
    /// How many levels the earlier seasons hold.
    static int CurrentSeasonStartLevel();
    int CurrentSketchbookIndex() const { return currentSketchbookIndex; }
    void SetCurrentSketchbookIndex(int index);
    /// How many levels the season's earlier sketchbooks hold.
    int CurrentSketchbookStartLevel() const { return currentSketchbookStartLevel; }
    /// Within the sketchbook; during a daily challenge, within the list of challenges.
    int CurrentLevelIndex() const { return currentLevelIndex; }
    void SetCurrentLevelIndex(int index) { currentLevelIndex = index; }
    /// Counted through all seasons; during a daily challenge, `CurrentLevelIndex()`.
    int OverallLevelIndex() const;
    int GetSketchbookStartIndex(int season, int sketchbook) const;

    SeasonDefinition& CurrentSeason() const;
    const std::vector<AssetRef<SketchbookDefinition>>& CurrentSketchbookDefinitions() const;
    /// Empty when the index lies outside the season.
    AssetRef<SketchbookDefinition> CurrentSketchbook() const;
    /// Null when the index lies outside the sketchbook or the list of challenges.
    const LevelData* CurrentLevelData() const;
    /// The skin that the character wears in that theme. Fails when none is assigned.
    Template<CharacterArt> CharacterArtFor(Environment environment) const;
    /// The colour behind a level of that theme, in the current season or daily challenge.
    Color BackgroundColorFor(Environment environment) const;

    /// Moves to the level of the current season that most wants playing, as `UpdateStarSystem` found it.
    void FindSeasonEntryPoint();
    int LastUnlockedLevelIndex() const { return lastUnlockedLevelIndex; }
    void UpdateLastUnlockedLevelIndex();
    /// Steps a position on by one level, passing over hidden seasons. Past the end of the campaign it
    /// becomes (0, 0, 0) and the answer is false.
    bool IncrementLevelTrackers(int& level, int& sketchbook, int& season) const;
    /// Puts `newFtueSketchbook` in place of the campaign's first sketchbook.
    void SetNewFtueSketchbook();

    // Stars and unlocks (GameStars.cpp). A bad season index is a logged error, and gives -1, false or null.

    /// Works out the star totals, which sketchbooks are open, and where each season is entered.
    void UpdateStarSystem();
    static int TotalStars();
    static const std::vector<int>& TotalStarsPerSeason();
    static const std::vector<int>& TotalPossibleStars();
    /// The current season's totals.
    static int CurrentTotalStars();
    static int CurrentTotalPossibleStars();
    /// Shows those two on the star counters.
    static void PublishTotalStars();
    /// Every open level of every visible season has three stars.
    static bool AllStarsCollected();

    int GetStarRating(int seasonIndex, int sketchbookIndex, int levelIndex) const;
    /// The saved best of the current level or daily challenge.
    int GetStarRating() const;
    int CurrentStars() const { return GetStarRating(); }
    /// Raises a rating, never lowers it; a change is saved and updates the star system.
    void SetStarRating(int seasonIndex, int sketchbookIndex, int levelIndex, int stars);
    void SetStarRating(int stars);
    /// The record of the current level or daily challenge.
    SaveLevelData* GetLevelData() const;

    bool GetSketchbookManuallyUnlocked(int seasonIndex, int sketchbookIndex) const;
    /// Opens it whatever the stars, and saves.
    void ManuallyUnlockSketchbook(int seasonIndex, int sketchbookIndex);
    void ManuallyUnlockCurrentSketchbook();
    bool GetSeasonManuallyUnlocked(int seasonIndex) const;
    void ManuallyUnlockSeason(int seasonIndex);
    void ManuallyUnlockCurrentSeason();
    bool GetSketchbookUnlockShown(int seasonIndex, int sketchbookIndex) const;
    /// Reaches the file with the next save.
    void SetSketchbookUnlockShown(int seasonIndex, int sketchbookIndex);

    // The attempt in play (GameAttempt.cpp).

    static inline Handle<LevelSegment> CurrentLevelSegment;
    static inline Handle<Player> PlayerInstance;
    static inline Handle<DeathCutscene> CurrentDeathScene;

    /// From the first finished line until the character wins or dies.
    static bool LevelStarted();
    static void SetLevelStarted(bool started);
    /// Play stands still for a hint.
    static bool Paused();
    static int LastUnpauseFrame();
    static bool IsInDailyChallenge();
    static void SetIsInDailyChallenge(bool inChallenge);
    /// The campaign level to come back to after a daily challenge.
    static int PrevNormalLevel();
    /// Puts the position back on that level. Does nothing outside a daily challenge.
    void LeaveDailyChallenge();

    /// The level's whole budget, and what is left and spent of it, in world units of line.
    static float MaxLead();
    static float LeadLeft();
    static void SetLeadLeft(float lead);
    static float LeadUsed();
    /// Gives back `leadUsed`, or with `fullReset` the whole budget.
    static void ResetLead(float leadUsed, bool fullReset);

    /// Deaths on the current level.
    static int LevelDeaths();
    static void SetLevelDeaths(int deaths);
    static void ResetInstanceCounters() { SetLevelDeaths(0); }
    /// The hint was asked for, or the level offers it by itself after this many deaths.
    static bool ShouldShowHint();
    static bool ShouldPromptHint();

    /// Begins play: thaws the level and sets the character walking.
    void StartLevel();
    /// Places the character at the level's spawn point.
    void SpawnPlayer();
    void SetPausedForHint(bool pause);
    void ResetAudio();

    // From level to level (GameFlow.cpp; GameNavigation.cpp has the ways out and the back key).

    /// Fades into a level of the current sketchbook, or into a daily challenge.
    void StartRound(int levelIndex, bool isDailyChallenge);
    void StartQuickPlay(int season, int sketchbook, int level);
    /// Ends play of the current level. `progress` alone is a win, which brings up the end-of-round screen;
    /// with `eor` it leaves that screen for the next level. Without `progress` the level is played again.
    /// `skipTransition` says that the caller has already removed the drawn lines.
    void SegmentTransition(bool progress, bool skipTransition, bool eor);
    /// Restarts the level after `delay` seconds, unless it is left or restarted first.
    void RestartAfterDeath(float delay);
    /// The same after a death cutscene of that length, with `deathSceneRestartDelay` on top.
    void DelayedRestart(float delay);
    /// Leaves the level: removes it with its lines, splats and cutscene, cancels a pending restart and ends
    /// a hint pause.
    void RemoveCurrentLevel();

    // Authored.

    std::vector<AssetRef<SeasonDefinition>> seasonDefinitions;
    /// Lends its background colours to the daily challenges.
    AssetRef<SeasonDefinition> challengeSeasonDefinition;
    AssetRef<SketchbookDefinition> newFtueSketchbook;
    std::map<Environment, Template<CharacterArt>> characterArtAssignments;

    std::vector<Template<Pencil>> pencils;
    /// Pencils that count as unlocked and bought whatever their records say.
    std::vector<LocIDs> ownedFromStart;
    std::vector<PenClassData> penClassData;
    PenClassData defaultPenClassData{Rarity::Default, 0.75f, 450};

    Template<Player> playerPrefab;
    Template<TimedDestroy> cannonPfx;
    float levelTransitionTime = 0.6f;  // seconds, out and in again
    float deathSceneRestartDelay = 0.5f;
    int undrawableFlashes = 3;
    float undrawableFlashTime = 1;
    Color undrawableFlashColor{1, 0, 0, 1};
    // Times a level's `leadFor3Stars`: the most lead that gives two stars, and the whole budget.
    float leadMultiplierFor2Stars = 2;
    float leadMultiplierFor3Stars = 3;
    std::array<int, 4> coinsPerStar{0, 50, 100, 200};
    float hintPulseSpeed = 10;
    float hintDrawSpeed = 2;
    float hintReplayDelay = 1;

private:
    struct LevelPosition {
        int sketchbook = 0, level = 0;
    };

    bool saveFailureShown = false;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    static void LoadData();
    void RegisterDiagnostics();
    /// Tells the player when their progress could not be written, once until a save works again.
    void WatchSaves();
    /// Takes over the first season's oldest preference keys.
    void CheckForSerialisationUpdates();
    void BuildPencilTables();
    void FindCurrentPencilIndex();

    void StopPlay();
    void WinLevel();
    void LoadLevel();
    void OnFadeMidpoint(bool progress, bool skipTransition, bool eor);
    void OnFadeFinish();
    /// Each moves to what follows the level just won, and answers whether that is a level to load.
    bool NextLevelProgression();
    bool NextChallengeProgression();
    void ScheduleRestart(float delay, bool skipTransition);

    Handle<Quorvant::Diagnostics::DiagnosticsManager> diagnosticsManager;

    std::map<Rarity, PenClassData> classDataLookup;
    std::vector<Template<Pencil>> sortedPencils;
    int currentPencilIndex = 0;

    int currentSketchbookIndex = 0, currentSketchbookStartLevel = 0;
    int currentLevelIndex = 0, lastUnlockedLevelIndex = 0;
    std::optional<int> lowestUnfinishedSeason;
    std::vector<LevelPosition> lowestScoredLevelPerSeason;

    RoutineHandle pendingRestart;
};

}  // namespace Tandrel
