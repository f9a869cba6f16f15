#pragma once

#include <vector>

#include "Game/Rewards/RewardBase.h"

namespace Tandrel {

/// Grants several rewards at once. No draw offers it.
class RewardGroup : public RewardBase {
public:
    static void Describe(Schema<RewardGroup>& schema);

    std::string ToString() const override;
    bool CanGiveReward() const override { return false; }
    bool ApplyReward() const override;

private:
    std::vector<AssetRef<RewardBase>> rewards;
};

/// Hints are unlimited, so this always stands in for its alternative.
class HintsReward : public RewardBase {
public:
    static void Describe(Schema<HintsReward>& schema);

    std::string ToString() const override;
    bool CanGiveReward() const override { return alternativeReward && alternativeReward->CanGiveReward(); }
    RewardInfo GenerateRewardInfo() const override {
        return alternativeReward ? alternativeReward->Info() : overrideRewardInfo;
    }
    bool ApplyReward() const override { return alternativeReward && alternativeReward->ApplyReward(); }

private:
    int hintsToAward = 0;
    AssetRef<RewardBase> alternativeReward;
};

}  // namespace Tandrel
