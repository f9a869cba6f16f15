#pragma once

#include <optional>
#include <string_view>

#include "Engine/Core/Curve.h"
#include "Game/Rewards/RewardBase.h"

namespace Tandrel {

class CoinsReward : public RewardBase {
public:
    static void Describe(Schema<CoinsReward>& schema);
    /// A reward of that many coins, shown as `info`.
    static AssetRef<RewardBase> Make(int coins, RewardInfo info = {});
    /// The coins in a line of `Record`, if it is one of a reward made by code.
    static std::optional<int> FromRecord(std::string_view record);

    std::string ToString() const override;
    bool ApplyReward() const override;
    std::string Record() const override;

private:
    int coinsToAward = 0;
};

/// An amount between two bounds, where the curve turns a uniform draw into the share of the way up.
class RandomCoinsReward : public RewardBase {
public:
    static void Describe(Schema<RandomCoinsReward>& schema);

    std::string ToString() const override;
    bool ApplyReward() const override;
    /// A fixed amount, drawn now.
    AssetRef<RewardBase> Resolved(const AssetRef<RewardBase>& self) const override;

private:
    int Draw() const;

    int minimumPossibleCoins = 0, maximumPossibleCoins = 100;
    Curve coinDistributionCurve = Curve::Linear();
};

}  // namespace Tandrel
