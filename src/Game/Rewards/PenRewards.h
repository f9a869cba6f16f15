#pragma once

#include <vector>

#include "Engine/Assets/Template.h"
#include "Game/Rewards/RewardBase.h"

class Pencil;

namespace Tandrel {

/// The first pencil of a list that the player does not own.
class PenReward : public RewardBase {
public:
    static void Describe(Schema<PenReward>& schema);

    std::string ToString() const override;
    bool CanGiveReward() const override;
    RewardInfo GenerateRewardInfo() const override;
    bool ApplyReward() const override;

private:
    const RewardBase* Backup() const { return giveOtherRewardIfUnlocked ? backupReward.Get() : nullptr; }

    std::vector<Template<Pencil>> options;
    LocIDs descriptionID{};
    bool giveOtherRewardIfUnlocked = false;
    AssetRef<RewardBase> backupReward;
};

/// Every pencil of a group, with a substitute for each one already owned or one for owning them all.
class PenGroupReward : public RewardBase {
public:
    static void Describe(Schema<PenGroupReward>& schema);

    std::string ToString() const override;
    bool CanGiveReward() const override;
    RewardInfo GenerateRewardInfo() const override;
    /// Answers whether a pencil was granted, unless the complete substitute answers for it.
    bool ApplyReward() const override;

private:
    const RewardBase* IndividualSubstitute() const {
        return substituteRewardIfAlreadyPurchased ? individualSubstituteReward.Get() : nullptr;
    }
    const RewardBase* CompleteSubstitute() const {
        return substituteRewardIfAllPurchased ? completeSubstituteReward.Get() : nullptr;
    }

    std::vector<Template<Pencil>> penRewardGroup;
    bool substituteRewardIfAlreadyPurchased = false, substituteRewardIfAllPurchased = false;
    AssetRef<RewardBase> individualSubstituteReward, completeSubstituteReward;
};

}  // namespace Tandrel
