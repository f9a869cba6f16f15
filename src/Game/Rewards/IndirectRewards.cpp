/*
 * Implements rewards that pay out through other rewards: a group passes the grant on to its
 * members, and the hints reward describes itself by a number of hints while its alternative does
 * the giving.
 */
#include "Game/Rewards/IndirectRewards.h"

#include "Engine/Assets/Schema.h"

namespace Tandrel {

REGISTER_ASSET(RewardGroup);
REGISTER_ASSET(HintsReward);

void RewardGroup::Describe(Schema<RewardGroup>& schema) {
    schema.Inherit<RewardBase>().Field("rewards", &RewardGroup::rewards);
}

std::string RewardGroup::ToString() const {
    return fmt::format("{0} (Sub-Rewards: {1})", AssetName(), rewards.size());
}

bool RewardGroup::ApplyReward() const {
    bool granted = false;
    // The `|=` evaluates its right side each time, so later members are still granted after one
    // has succeeded. Null entries are skipped.
    for (const auto& reward : rewards) granted |= reward && reward->ApplyReward();
    return granted;
}

void HintsReward::Describe(Schema<HintsReward>& schema) {
    schema.Inherit<RewardBase>()
        .Field("hintsToAward", &HintsReward::hintsToAward)
        .Field("alternativeReward", &HintsReward::alternativeReward);
}

std::string HintsReward::ToString() const {
    return fmt::format("{0} (Hints: {1})", AssetName(), hintsToAward);
}

}  // namespace Tandrel
