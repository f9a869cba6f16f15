/*
 * Copies the tunable numbers from the remote settings service into one shared set, which the
 * static accessors read. Each instance field holds an authored value with its range: the schema
 * setter built by Bounded checks authored values against it, and Take checks remote ones. Waking
 * fills the shared set and then subscribes, so that each later notice from the service runs the
 * same refresh until the component is destroyed.
 */
#include "Services/RemoteSync.h"

#include "Engine/Assets/Schema.h"
#include "LevelPlay/Level/HintLevelRequirement.h"
#include "Platform/Host.h"
#include "Platform/Log.h"
#include "Platform/Services/RemoteSettings.h"

REGISTER_COMPONENT(RemoteSync);

// The setter checks before it stores, so a refused value leaves the field as it was. The lambdas
// keep `name` as a view, so its text must outlive the schema, as the literals in Describe do.
template <class T>
void RemoteSync::Bounded(Schema<RemoteSync>& schema, std::string_view name, Tunable<T> RemoteSync::*member) {
    schema.Property(
        name, [member](const RemoteSync& sync) { return (sync.*member).value; },
        [member, name](RemoteSync& sync, T value) {
            Tunable<T>& tunable = sync.*member;
            if (!tunable.Holds(value))
                throw std::out_of_range(
                    fmt::format("{} is {}, outside {} to {}", name, value, tunable.least, tunable.most));
            tunable.value = value;
        });
}

void RemoteSync::Describe(Schema<RemoteSync>& schema) {
    Bounded(schema, "coinBoostDurationHrs", &RemoteSync::coinBoostDurationHrs);
    Bounded(schema, "coinBoostDurationMultiplier", &RemoteSync::coinBoostDurationMultiplier);
    Bounded(schema, "jackpotStarsRequired", &RemoteSync::jackpotStarsRequired);
    Bounded(schema, "rateMeLevel", &RemoteSync::rateMeLevel);
    Bounded(schema, "luckyTicketDrawEntry", &RemoteSync::luckyTicketDrawEntry);
    Bounded(schema, "localNotificationHrs1", &RemoteSync::localNotificationHrs1);
    Bounded(schema, "localNotificationHrs2", &RemoteSync::localNotificationHrs2);
    Bounded(schema, "drawInRewardLevels", &RemoteSync::drawInRewardLevels);
    Bounded(schema, "luckyPenMinimumEarning", &RemoteSync::luckyPenMinimumEarning);
    Bounded(schema, "luckyPenAdditionalPerStar", &RemoteSync::luckyPenAdditionalPerStar);
    Bounded(schema, "luckyItemDrawEarning", &RemoteSync::luckyItemDrawEarning);
    Bounded(schema, "lowHintCost", &RemoteSync::lowHintCost);
    Bounded(schema, "midHintCost", &RemoteSync::midHintCost);
    Bounded(schema, "highHintCost", &RemoteSync::highHintCost);
    Bounded(schema, "scratchieLevelFrequency", &RemoteSync::scratchieLevelFrequency);
}

int RemoteSync::GetHintCost(HintLevelRequirement level) {
    switch (level) {
        case HintLevelRequirement::Low: return LowHintCost();
        case HintLevelRequirement::Mid: return MidHintCost();
        case HintLevelRequirement::High: return HighHintCost();
    }
    // Reached when `level` matches none of the three cases, such as a number cast to the enum.
    throw std::invalid_argument("Invalid hint level requirement (parameter 'level')");
}

template <class T>
T RemoteSync::Take(const std::string& key, const Tunable<T>& tunable) {
    const Platform::RemoteSettings& remote = *Platform::Host::Current().remoteSettings;
    T value;
    if constexpr (std::is_integral_v<T>)
        value = remote.GetInt(key, tunable.value);
    else
        value = remote.GetFloat(key, tunable.value);
    // Both ends of the range are accepted: for LuckyTicketDrawEntry 1 and 10 are taken, while 0
    // and 11 are not.
    if (tunable.Holds(value)) {
        // Forgetting the old warning lets the same bad value be reported again if it comes back
        // after a good one.
        ignored.erase(key);
        return value;
    }
    // An entry that is already there is left alone by try_emplace, so the old value can be
    // compared. A LowHintCost of 200000 warns and yields the authored 25; the same number at the
    // next refresh is silent, and 300000 warns again.
    if (const auto [warned, first] = ignored.try_emplace(key, value); first || warned->second != value) {
        warned->second = value;
        Log::Warning("The remote setting '{}' of {} is outside {} to {}, and is ignored", key, value,
                     tunable.least, tunable.most);
    }
    return tunable.value;
}

// Take is given the authored fields, not the values in use, so a remote number that goes out of
// range brings back the authored one rather than the last good one.
void RemoteSync::OnRemoteSettingsUpdated() {
    SetCoinBoostDurationHrs(Take("CoinBoostDurationHrs", coinBoostDurationHrs));
    SetCoinBoostDurationMultiplier(Take("CoinBoostDurationMultiplier", coinBoostDurationMultiplier));
    SetJackpotStarsRequired(Take("JackpotStarsRequired", jackpotStarsRequired));
    SetRateMeLevel(Take("RateMeLevel", rateMeLevel));
    SetLuckyTicketDrawEntry(Take("LuckyTicketDrawEntry", luckyTicketDrawEntry));
    SetLocalNotificationHrs1(Take("LocalNotificationHrs1", localNotificationHrs1));
    SetLocalNotificationHrs2(Take("LocalNotificationHrs2", localNotificationHrs2));
    SetDrawInRewardLevels(Take("DrawInRewardLevels", drawInRewardLevels));
    SetLuckyPenMinimumEarning(Take("LuckyPenMinimumEarning", luckyPenMinimumEarning));
    SetLuckyPenAdditionalPerStar(Take("LuckyPenAdditionalPerStar", luckyPenAdditionalPerStar));
    SetLuckyItemDrawEarning(Take("LuckyItemDrawEarning", luckyItemDrawEarning));
    SetLowHintCost(Take("LowHintCost", lowHintCost));
    SetMidHintCost(Take("MidHintCost", midHintCost));
    SetHighHintCost(Take("HighHintCost", highHintCost));
    // Copied straight from the authored field, since the shared set has to be filled for this
    // value too.
    SetScratchieLevelFrequency(scratchieLevelFrequency.value);
}

void RemoteSync::OnWake() {
    Inst = this;
    // The first refresh does not wait for a notice, so the accessors have their values once waking
    // is over.
    OnRemoteSettingsUpdated();
    subscription = Platform::Host::Current().remoteSettings->Subscribe([this] { OnRemoteSettingsUpdated(); });
}

// The subscribed lambda holds a bare `this`, so the service must drop it before the component is
// gone.
void RemoteSync::OnDestroy() { Platform::Host::Current().remoteSettings->Unsubscribe(subscription); }
