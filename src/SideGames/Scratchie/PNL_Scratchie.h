#pragma once

#include <array>

#include "Engine/Assets/Template.h"
#include "Engine/Core/NamedEnum.h"
#include "Engine/Core/PerRun.h"
#include "Foundation/UI/Panels/BasicPanel.h"

class Label;
class PooledObject;
class ScratchieDefinition;
class ScratchieMask;
class ScratchieObjectSpawner;
class TimedDestroy;
class UI_ScratchieReward;

/// The scratch card's screen: find the hidden characters before the time runs out, and each pays its reward.
/// It stands between the end of a round in which lucky tickets were spent and wherever the player goes next.
class PNL_Scratchie : public BasicPanel {
public:
    NAMED_MEMBER_ENUM(RewardType, Coins, Hints);

    struct RewardDefinition {
        static void Describe(Schema<RewardDefinition>& schema);
        float Probability() const { return probability; }

        float probability = 1;  // a relative weight
        RewardType type = RewardType::Coins;
        int quantity = 0;
    };

    static void Describe(Schema<PNL_Scratchie>& schema);
    static inline Handle<PNL_Scratchie> Inst;
    /// The card on screen, if any.
    static inline Handle<ScratchieDefinition> CurrentScratchie;
    /// Set by the first scratch, and cleared when a card is dealt.
    static inline PerRun<bool> timerRunning;

    /// Deals a random card.
    void Init();
    /// Pays each character that was found, in turn, and then closes the card.
    Routine CompleteCr();
    /// Closes the card, credits what it still owes, and goes on where the round's end was left for: the next
    /// level, unless the player chose otherwise.
    void BtnNextLevel();

    std::vector<Template<ScratchieDefinition>> scratchieDefinitions;
    Handle<ScratchieMask> mask;
    Template<TimedDestroy> revealPfx;
    float spriteRevealPixelThreshold = 0.1f;  // the share of a character that may stay covered
    float textureSizeMultiplier = 0.5f;       // mask texels for each canvas unit
    float spriteAlphaThreshold = 0.25f;       // from which a picture counts as solid
    int scratchRadius = 20;                   // canvas units
    float minVertDistance = 5;                // texels between the points of a stroke

private:
    void OnWake() override { Inst = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override { Settle(); }

    void RunTimer();
    void AddRewardToTotal(const RewardDefinition& reward);
    /// Credits what has been found and not yet credited.
    void Settle();
    /// The card that the profile owes has been played, or declined: it is no longer owed. Once a card.
    void PlayOut();
    /// The button that ends the payout early.
    Handle<Object> PayoutButton() const;
    Handle<UI_ScratchieReward> SpawnMarker(Handle<ScratchieObjectSpawner> spawner);
    Routine DoFlyouts(RewardDefinition reward, Handle<Object> origin);
    void CoinFlyout(const RewardDefinition& reward, const Object& origin);

    std::vector<RewardDefinition> rewardDefinitions;
    Handle<Object> scratchieHolder;
    Handle<Object> invitation;     // until the first scratch; it holds the button that declines
    Handle<Object> nextButton;     // during the payout, when the card goes on to the next level
    Handle<Object> collectButton;  // in its place, when the player left the round another way
    Handle<Label> rewardsFoundText, timerText;
    Handle<Object> timerObject, timerDial;
    float timerDialSpeed = 1;  // degrees a second
    int timeLimit = 10;        // seconds
    int numObjectsToSpawn = 4;

    Template<UI_ScratchieReward> scratchieRewardPrefab;
    Handle<Object> rewardDisplayParent;
    std::array<Template<PooledObject>, 2> flyoutPrefabs;  // by RewardType
    std::array<float, 2> flyoutIntervals{0.1f, 0.3f};     // seconds, by RewardType
    int flyoutPerCoins = 10;
    float flyoutFlyDuration = 0.333f;
    float flyoutMinStrayY = 1, flyoutMaxStrayY = 2;  // world units

    float timeLeft = 0;
    std::vector<Handle<PooledObject>> rewardInstances, flyoutInstances;
    // Found and not yet credited. The profile owes them too (`Game::OweCoins`), so that they outlive a
    // sudden end of the game.
    int coinsOwed = 0, hintsOwed = 0;
    bool playedOut = false;
};
