#include "Services/RemoteSync.h"

#include "Engine/Assets/Schema.h"
#include "LevelPlay/Level/HintLevelRequirement.h"
#include "Platform/Host.h"
#include "Platform/Services/RemoteSettings.h"

REGISTER_COMPONENT(RemoteSync);

void RemoteSync::Describe(Schema<RemoteSync>& schema) {
    schema.Field("coinBoostDurationHrs", &RemoteSync::coinBoostDurationHrs)
        .Field("coinBoostDurationMultiplier", &RemoteSync::coinBoostDurationMultiplier)
        .Field("jackpotStarsRequired", &RemoteSync::jackpotStarsRequired)
        .Field("rateMeLevel", &RemoteSync::rateMeLevel)
        .Field("luckyTicketDrawEntry", &RemoteSync::luckyTicketDrawEntry)
        .Field("localNotificationHrs1", &RemoteSync::localNotificationHrs1)
        .Field("localNotificationHrs2", &RemoteSync::localNotificationHrs2)
        .Field("drawInRewardLevels", &RemoteSync::drawInRewardLevels)
        .Field("luckyPenMinimumEarning", &RemoteSync::luckyPenMinimumEarning)
        .Field("luckyPenAdditionalPerStar", &RemoteSync::luckyPenAdditionalPerStar)
        .Field("luckyItemDrawEarning", &RemoteSync::luckyItemDrawEarning)
        .Field("lowHintCost", &RemoteSync::lowHintCost)
        .Field("midHintCost", &RemoteSync::midHintCost)
        .Field("highHintCost", &RemoteSync::highHintCost)
        .Field("scratchieLevelFrequency", &RemoteSync::scratchieLevelFrequency);
}

int RemoteSync::GetHintCost(HintLevelRequirement level) {
    switch (level) {
        case HintLevelRequirement::Low: return LowHintCost();
        case HintLevelRequirement::Mid: return MidHintCost();
        case HintLevelRequirement::High: return HighHintCost();
    }
    throw std::invalid_argument("Invalid hint level requirement (parameter 'level')");
}

void RemoteSync::OnRemoteSettingsUpdated() {
    const Platform::RemoteSettings& remote = *Platform::Host::Current().remoteSettings;
    SetCoinBoostDurationHrs(remote.GetFloat("CoinBoostDurationHrs", coinBoostDurationHrs));
    SetCoinBoostDurationMultiplier(
        remote.GetFloat("CoinBoostDurationMultiplier", coinBoostDurationMultiplier));
    SetJackpotStarsRequired(remote.GetInt("JackpotStarsRequired", jackpotStarsRequired));
    SetRateMeLevel(remote.GetInt("RateMeLevel", rateMeLevel));
    SetLuckyTicketDrawEntry(remote.GetInt("LuckyTicketDrawEntry", luckyTicketDrawEntry));
    SetLocalNotificationHrs1(remote.GetFloat("LocalNotificationHrs1", localNotificationHrs1));
    SetLocalNotificationHrs2(remote.GetFloat("LocalNotificationHrs2", localNotificationHrs2));
    SetDrawInRewardLevels(remote.GetInt("DrawInRewardLevels", drawInRewardLevels));
    SetLuckyPenMinimumEarning(remote.GetFloat("LuckyPenMinimumEarning", luckyPenMinimumEarning));
    SetLuckyPenAdditionalPerStar(remote.GetFloat("LuckyPenAdditionalPerStar", luckyPenAdditionalPerStar));
    SetLuckyItemDrawEarning(remote.GetFloat("LuckyItemDrawEarning", luckyItemDrawEarning));
    SetLowHintCost(remote.GetInt("LowHintCost", lowHintCost));
    SetMidHintCost(remote.GetInt("MidHintCost", midHintCost));
    SetHighHintCost(remote.GetInt("HighHintCost", highHintCost));
    SetScratchieLevelFrequency(scratchieLevelFrequency);
}

void RemoteSync::OnWake() {
    Inst = this;
    OnRemoteSettingsUpdated();
    subscription = Platform::Host::Current().remoteSettings->Subscribe([this] { OnRemoteSettingsUpdated(); });
}

void RemoteSync::OnDestroy() { Platform::Host::Current().remoteSettings->Unsubscribe(subscription); }
