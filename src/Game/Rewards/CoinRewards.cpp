#include "Game/Rewards/CoinRewards.h"

#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Random.h"
#include "Game/Game.h"

namespace Tandrel {

REGISTER_ASSET(CoinsReward);
REGISTER_ASSET(RandomCoinsReward);

void CoinsReward::Describe(Schema<CoinsReward>& schema) {
    schema.Inherit<RewardBase>().Field("coinsToAward", &CoinsReward::coinsToAward);
}

std::string CoinsReward::ToString() const {
    return fmt::format("{0} (Coins: {1})", AssetName(), coinsToAward);
}

bool CoinsReward::ApplyReward() const {
    Game::AddCoins(coinsToAward);
    return true;
}

void RandomCoinsReward::Describe(Schema<RandomCoinsReward>& schema) {
    schema.Inherit<RewardBase>()
        .Field("minimumPossibleCoins", &RandomCoinsReward::minimumPossibleCoins)
        .Field("maximumPossibleCoins", &RandomCoinsReward::maximumPossibleCoins)
        .Field("coinDistributionCurve", &RandomCoinsReward::coinDistributionCurve);
}

std::string RandomCoinsReward::ToString() const {
    return fmt::format("{0} (Min Coins: {1} Max Coins: {2})", AssetName(), minimumPossibleCoins,
                       maximumPossibleCoins);
}

bool RandomCoinsReward::ApplyReward() const {
    const float coins = LerpUnclamped<float>(minimumPossibleCoins, maximumPossibleCoins,
                                             coinDistributionCurve.Evaluate(Random::Value()));
    Game::AddCoins(static_cast<int>(std::lrint(coins)));  // halves go to the even neighbour
    return true;
}

}  // namespace Tandrel
