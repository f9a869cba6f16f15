#pragma once

#include "Engine/Core/Curve.h"
#include "Game/Rewards/RewardBase.h"

namespace Tandrel {

class CoinsReward : public RewardBase {
public:
    static void Describe(Schema<CoinsReward>& schema);

    std::string ToString() const override;
    bool ApplyReward() const override;

private:
    int coinsToAward = 0;
};

/// An amount between two bounds, where the curve turns a uniform draw into the share of the way up.
class RandomCoinsReward : public RewardBase {
public:
    static void Describe(Schema<RandomCoinsReward>& schema);

    std::string ToString() const override;
    bool ApplyReward() const override;

private:
    int minimumPossibleCoins = 0, maximumPossibleCoins = 100;
    Curve coinDistributionCurve = Curve::Linear();
};

}  // namespace Tandrel
