#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Event.h"
#include "Engine/Core/NamedEnum.h"
#include "Foundation/UI/Panels/BasicPanel.h"
#include "Foundation/UI/Panels/PanelID.h"

class AnimatedReveal;
class Animator;
class CoinPayout;
class EORPhase;
class Image;
class Label;
class PooledObject;
class Slider;
namespace Quorvant {
class UILocLabelText;
}
namespace Tandrel {
class RewardBase;
struct SaveLevelData;
}  // namespace Tandrel

/// The end-of-round screen. After the level's win animation it runs each reward phase that is due, and then
/// goes on to the next level. Each section below has its bodies in the file that it names.
class PNL_EOR : public BasicPanel {
public:
    NAMED_MEMBER_ENUM(EorPhase, None = -1, LuckyTickets, StarsEarned, LuckyPen, LevelRewards, Finished);
    enum class ProgressionVisuals { None, Next, TapToContinue, NoThanks, ClosePopup, EndFlowPopup };

    /// A phase that moves on by itself some time after it has completed.
    struct AutoProgressSetting {
        static void Describe(Schema<AutoProgressSetting>& schema);

        EorPhase phase = EorPhase::None;
        float moveOnAfterSeconds = 0;
    };

    static void Describe(Schema<PNL_EOR>& schema);
    static inline Handle<PNL_EOR> Inst;

    // The round and the ways out of it (PNL_EOR.cpp).

    /// From `PrepareEor` until the round is left.
    static bool Active() { return Inst && Inst->active; }
    static int RoundEarnedStars() { return Inst ? Inst->roundEarnedStars : 0; }
    static int CoinsEarned() { return Inst ? Inst->coinsEarned : 0; }
    /// The save record of the level just won. Fails before the first round.
    static Tandrel::SaveLevelData& CurrentLevelData();
    /// Another screen is open over this one.
    static bool Covered();
    static bool TitleBarVisible();
    static void SetTitleBarVisible(bool visible);

    /// Records a win on the current level. Without `reset`, the stars and coins that the screen has already
    /// shown are not counted again.
    void PrepareEor(int stars, int coins, bool reset);
    void SpawnWinAnim();
    /// Ends the win animation and shows the first phase.
    void StartEor();
    /// The end-of-round characters stay hidden either way.
    void ToggleAnims(bool on);
    void AwardDrawReward(const AssetRef<Tandrel::RewardBase>& reward);

    /// Shows the rating prompt if it is due, at most once a round. A way out that shows it does nothing else.
    bool CheckPopups();
    void BtnRetry();
    /// To the level grid, or to the list of daily challenges.
    void BtnBack();
    void BtnHome();
    /// Opens the pencils over this screen.
    void BtnPencils();
    /// Removes the finished level, and shows or hides the currency bar's stars.
    void RemoveCurrentLevel(bool showStars);
    /// The scratch card that opened as the round was left has closed: the game goes where the player was
    /// going, and with no round left, on to the next level.
    void AfterScratchCard();
    /// Whether that is the next level.
    bool LeavesForNextLevel() const { return exit == Exit::NextLevel; }

    // The phases and their button (EORSequence.cpp).

    EorPhase CurrentPhase() const { return currentPhase; }
    static bool ProgressionVisible();
    /// Hides the progression button at once, or shows it after `progressionRevealDelay`.
    static void SetProgressionVisible(bool visible);
    /// Moves on, once the phase has completed and unless it takes the press itself.
    void BtnNextLevel();
    void BtnHideCurrentPopup();
    /// Speeds the phase up, once.
    void HurrayCurrentPhase();

    // The round's coins and the jackpot bar (EORWinnings.cpp).

    /// Stars collected towards the jackpot. A change reaches the file with the next save.
    static int JackpotStars();
    static void SetJackpotStars(int stars);
    /// Flies one coin worth `value` to the currency bar.
    void CoinFlyout(int value);
    /// Credits at once whatever coins have yet to land.
    void ClearCoins();
    /// Pays what the jackpot adds to the round's coins.
    void AddExtraCoins(int coins);
    /// The player's total once the jackpot's coins have landed.
    int TargetCoins() const { return targetCoins; }
    /// Offers the jackpot.
    void ShowJackpotBar();
    /// Empties the bar and withdraws the offer.
    void ResetJackpot();
    void BtnJackpot();

    /// Seconds from the jackpot's closing to `ToggleAnims`.
    float jackpotCharReenableDelay = 0.15f;

private:
    /// Where a way out of the round leads.
    enum class Exit { NextLevel, Replay, LevelGrid, DailyChallenges, Home };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void DressForLevel();
    void RemoveWinAnim();
    /// What every way out has in common. Nothing more is paid or shown afterwards.
    void EndRound();
    /// Ends the round for the menus, where a daily challenge is over and quick play has moved on.
    void LeaveRound();
    void CloseOutEOR_CR();
    /// Goes that way, first through a scratch card if one is owed.
    void Leave(Exit exit);
    /// Goes the way that the round was left, from that screen.
    void Depart(PanelID from);

    Handle<EORPhase> PhaseObject(EorPhase phase) const;
    bool IsDue(EorPhase phase) const;
    /// Shows the first phase that is due, from that one on.
    void ShowPhase(EorPhase phase);
    /// Does what taking the phase entails, and gives its button.
    ProgressionVisuals Enter(EorPhase phase);
    void EORPhaseCompletedCallback();
    /// Presses the progression button for the player, unless they have done so meanwhile.
    Routine MoveOnAfter(float seconds);
    /// Changes the progression button as soon as it is out of sight.
    void SetVisualProgressStateOnDisable(ProgressionVisuals state);
    Routine YieldHidePopup();

    void PrepareWinnings();
    /// Sends the coins off, fills the jackpot bar, and offers the jackpot when that is full.
    void PayWinnings();
    void SetJackpotOffered(bool offered);

    Handle<Quorvant::UILocLabelText> levelNumtext;
    std::vector<Handle<Image>> eorBgImages;
    Handle<Image> eorTitleImage, jackpotBg;
    Handle<Object> animHolder, animPlaceHolder;
    std::vector<Handle<Object>> eorCharacters;
    Handle<Object> nextButton, tapToContinueButton, noThanksButton, closeCurrentPopupButton, endFlowPopup;
    Handle<Object> retryButton;
    float progressionRevealDelay = 2;
    Handle<AnimatedReveal> progressionContainer, navigationContainer, titleContainer;
    Handle<EORPhase> luckyTicketsPhase, starsEarnedPhase, luckyPenPhase, levelRewardsPhase;
    std::vector<AutoProgressSetting> autoProgressionSettings;
    /// Opens the scratch card that lucky tickets paid for, as the round is left. What it opens calls
    /// `AfterScratchCard` when it closes.
    Event afterLuckyRound;
    Handle<Label> coinsEarnedText;
    Handle<CoinPayout> coinPayout;
    Handle<Animator> jackpotButtonAnim;
    Handle<Slider> jackpotSlider;
    std::vector<Handle<Object>> jackpotFx;

    bool active = false;
    int roundEarnedStars = 0, coinsEarned = 0;
    Tandrel::SaveLevelData* currentLevelData = nullptr;  // in the loaded profile
    Handle<PooledObject> currentWinAnim;
    bool popupShownThisRound = false;
    Exit exit = Exit::NextLevel;  // of the round that the scratch card follows

    EorPhase currentPhase = EorPhase::None;
    Handle<EORPhase> currentPhaseObj;
    bool currentPhaseCompleted = false, hasHurried = false;
    RoutineHandle progressionRevealOp;
    std::vector<Handle<EORPhase>> phasesToHide;  // shown this round and still visible

    int starsShown = 0, coinsShown = 0, targetCoins = 0;
    bool skipStars = false, coinsMultiplied = false;
};
