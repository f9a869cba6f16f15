/*
 * Holds what the rewards share: the fields read from content, the text forms, and the way from a
 * reward to a stored line and back. Most of the behaviour is left to the subclasses.
 */
#include "Game/Rewards/RewardBase.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Sprite.h"
#include "Foundation/Localisation/LocIDs.h"
#include "Game/Rewards/CoinRewards.h"

namespace Tandrel {

void RewardInfo::Describe(Schema<RewardInfo>& schema) {
    schema.Field("title", &RewardInfo::title)
        .Field("description", &RewardInfo::description)
        .Field("value", &RewardInfo::value)
        .Field("sprite", &RewardInfo::sprite);
}

std::string RewardInfo::ToString() const {
    return fmt::format("{0} - {1}", NameOf(title), NameOf(description));
}

void RewardBase::Describe(Schema<RewardBase>& schema) {
    schema.Field("overrideScriptedInfo", &RewardBase::overrideScriptedInfo)
        .Field("overrideRewardInfo", &RewardBase::overrideRewardInfo)
        .Operation("ApplyRewardUI", &RewardBase::ApplyRewardUI);
}

std::string RewardBase::Record() const {
    // One written in place is known by its file and line, and cannot be loaded on its own.
    return ResourcePath().find(':') == std::string::npos ? ResourcePath() : "";
}

AssetRef<RewardBase> RewardBase::FromRecord(const std::string& record) {
    // Coin lines are tried first, because they are not paths that could be loaded. The line
    // carries the amount alone, so the rebuilt reward has an empty display info.
    if (const std::optional<int> coins = CoinsReward::FromRecord(record)) return CoinsReward::Make(*coins);
    return LoadAsset<RewardBase>(record);
}

RewardInfo RewardBase::GenerateRewardInfo() const {
    // Info() gets here when the override flag is off and the subclass does not work out an info of
    // its own.
    Fail("{} generates no reward info: it has to be overridden and defined by the author", ToString());
}

}  // namespace Tandrel
