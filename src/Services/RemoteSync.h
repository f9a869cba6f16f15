#pragma once

#include <map>
#include <string>

#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Component.h"

enum class HintLevelRequirement : int;

/// The numbers that can be tuned remotely, each under its accessor's name, with the authored value as its
/// fallback. Read them at the moment of use: they change while the game runs, and are 0 until it wakes.
class RemoteSync : public Component {
public:
    static void Describe(Schema<RemoteSync>& schema);
    static inline Handle<RemoteSync> Inst;

    /// The price of a hint in a level of that class.
    static int GetHintCost(HintLevelRequirement level);

    /// Hours that a coin boost lasts.
    static float CoinBoostDurationHrs() { return current->coinBoostDurationHrs; }
    static void SetCoinBoostDurationHrs(float value) { current->coinBoostDurationHrs = value; }
    /// The share of a round's coins that a boost adds to them.
    static float CoinBoostDurationMultiplier() { return current->coinBoostDurationMultiplier; }
    static void SetCoinBoostDurationMultiplier(float value) { current->coinBoostDurationMultiplier = value; }
    /// Stars that fill the jackpot counter.
    static int JackpotStarsRequired() { return current->jackpotStarsRequired; }
    static void SetJackpotStarsRequired(int value) { current->jackpotStarsRequired = value; }
    /// The overall level index from which the rate popup may be offered.
    static int RateMeLevel() { return current->rateMeLevel; }
    static void SetRateMeLevel(int value) { current->rateMeLevel = value; }
    /// Lucky tickets needed for a scratch card.
    static int LuckyTicketDrawEntry() { return current->luckyTicketDrawEntry; }
    static void SetLuckyTicketDrawEntry(int value) { current->luckyTicketDrawEntry = value; }
    /// Hours from leaving the game to the first reminder.
    static float LocalNotificationHrs1() { return current->localNotificationHrs1; }
    static void SetLocalNotificationHrs1(float value) { current->localNotificationHrs1 = value; }
    /// Hours from leaving the game to the second reminder.
    static float LocalNotificationHrs2() { return current->localNotificationHrs2; }
    static void SetLocalNotificationHrs2(float value) { current->localNotificationHrs2 = value; }
    /// First successes in the line-length game that fill its prize bar.
    static int DrawInRewardLevels() { return current->drawInRewardLevels; }
    static void SetDrawInRewardLevels(int value) { current->drawInRewardLevels = value; }
    /// The share of the lucky-pen meter that a one-star round earns.
    static float LuckyPenMinimumEarning() { return current->luckyPenMinimumEarning; }
    static void SetLuckyPenMinimumEarning(float value) { current->luckyPenMinimumEarning = value; }
    /// The further share for each star beyond the first.
    static float LuckyPenAdditionalPerStar() { return current->luckyPenAdditionalPerStar; }
    static void SetLuckyPenAdditionalPerStar(float value) { current->luckyPenAdditionalPerStar = value; }
    /// The share of the item-draw meter that a round earns.
    static float LuckyItemDrawEarning() { return current->luckyItemDrawEarning; }
    static void SetLuckyItemDrawEarning(float value) { current->luckyItemDrawEarning = value; }
    /// Hint prices, in coins.
    static int LowHintCost() { return current->lowHintCost; }
    static void SetLowHintCost(int value) { current->lowHintCost = value; }
    static int MidHintCost() { return current->midHintCost; }
    static void SetMidHintCost(int value) { current->midHintCost = value; }
    static int HighHintCost() { return current->highHintCost; }
    static void SetHighHintCost(int value) { current->highHintCost = value; }
    /// Rounds until a level offers a lucky ticket. This one has no remote key.
    static int ScratchieLevelFrequency() { return current->scratchieLevelFrequency; }
    static void SetScratchieLevelFrequency(int value) { current->scratchieLevelFrequency = value; }

    /// Takes every value afresh from the service, or else from the authored field.
    void OnRemoteSettingsUpdated();

private:
    struct Values {
        float coinBoostDurationHrs;
        float coinBoostDurationMultiplier;
        int jackpotStarsRequired;
        int rateMeLevel;
        int luckyTicketDrawEntry;
        float localNotificationHrs1;
        float localNotificationHrs2;
        int drawInRewardLevels;
        float luckyPenMinimumEarning;
        float luckyPenAdditionalPerStar;
        float luckyItemDrawEarning;
        int lowHintCost;
        int midHintCost;
        int highHintCost;
        int scratchieLevelFrequency;
    };

    /// An authored value, and the range from which a value is taken: the field refuses an authored value
    /// outside it, and a remote one outside it is ignored.
    template <class T>
    struct Tunable {
        T value;
        T least, most;

        bool Holds(T candidate) const { return candidate >= least && candidate <= most; }
    };

    template <class T>
    static void Bounded(Schema<RemoteSync>& schema, std::string_view name, Tunable<T> RemoteSync::*member);
    /// The remote value of `key` when it is in range, else the authored one.
    template <class T>
    T Take(const std::string& key, const Tunable<T>& tunable);

    void OnWake() override;
    void OnDestroy() override;

    static inline PerRun<Values> current;

    // Hours and shares are bounded by what a player would still call a boost; a count or a price that a
    // fraction or a fill divides by starts at 1, and a meter's share is at most one whole meter.
    Tunable<float> coinBoostDurationHrs{0, 0, 24 * 30};
    Tunable<float> coinBoostDurationMultiplier{0, 0, 10};
    Tunable<int> jackpotStarsRequired{15, 1, 1000};
    Tunable<int> rateMeLevel{8, 0, 100000};
    Tunable<int> luckyTicketDrawEntry{3, 1, 10};
    Tunable<float> localNotificationHrs1{48, 1, 24 * 365};
    Tunable<float> localNotificationHrs2{168, 1, 24 * 365};
    Tunable<int> drawInRewardLevels{3, 1, 100};
    Tunable<float> luckyPenMinimumEarning{0.03f, 0, 1};
    Tunable<float> luckyPenAdditionalPerStar{0.02f, 0, 1};
    Tunable<float> luckyItemDrawEarning{0.1f, 0, 1};
    Tunable<int> lowHintCost{25, 0, 100000};
    Tunable<int> midHintCost{50, 0, 100000};
    Tunable<int> highHintCost{75, 0, 100000};
    Tunable<int> scratchieLevelFrequency{3, 1, 100};
    /// The remote values last warned about, so that each is reported once.
    std::map<std::string, double> ignored;
    int subscription = 0;
};
