/*
 * Implements a reward of a fixed number of coins and one that draws its number from a range. Both
 * pay out through Game::AddCoins. The random one can also be resolved into a fixed one, which
 * settles the amount before it is granted. A fixed reward made by code has no resource path, so
 * its record is a short text with the amount, and FromRecord reads that back.
 */
#include "Game/Rewards/CoinRewards.h"

#include <charconv>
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

namespace {

constexpr std::string_view coinsRecord = "coins ";

}  // namespace

AssetRef<RewardBase> CoinsReward::Make(int coins, RewardInfo info) {
    auto reward = std::make_shared<CoinsReward>();
    reward->coinsToAward = coins;
    // The override flag is left at its default of true, so Info() returns exactly this.
    reward->overrideRewardInfo = std::move(info);
    return reward;
}

std::optional<int> CoinsReward::FromRecord(std::string_view record) {
    // No value means that the line is of another kind, and the caller can try it as a path. A line
    // with the prefix but a bad number fails instead.
    if (!record.starts_with(coinsRecord)) return std::nullopt;
    record.remove_prefix(coinsRecord.size());
    int coins = 0;
    const auto [end, error] = std::from_chars(record.data(), record.data() + record.size(), coins);
    // The number must fill the whole rest: "coins 25" gives 25, while "coins 25x" and "coins "
    // with nothing after it fail.
    if (error != std::errc{} || end != record.data() + record.size())
        Fail("'{}{}' is not a number of coins", coinsRecord, record);
    return coins;
}

std::string CoinsReward::Record() const {
    return ResourcePath().empty() ? fmt::format("{}{}", coinsRecord, coinsToAward) : RewardBase::Record();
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

int RandomCoinsReward::Draw() const {
    // With bounds of 0 and 100, a curve value of 0.25 gives 25 coins. Nothing clamps the share, so
    // a curve that rises above 1 pays more than the maximum.
    const float coins = LerpUnclamped<float>(minimumPossibleCoins, maximumPossibleCoins,
                                             coinDistributionCurve.Evaluate(Random::Value()));
    return static_cast<int>(std::lrint(coins));  // halves go to the even neighbour
}

bool RandomCoinsReward::ApplyReward() const {
    // Each call draws afresh, so two grants of the same asset can differ.
    Game::AddCoins(Draw());
    return true;
}

AssetRef<RewardBase> RandomCoinsReward::Resolved(const AssetRef<RewardBase>&) const {
    // It shows as itself, with the coins that it turns out to hold once it is given.
    return CoinsReward::Make(Draw(), Info());
}

}  // namespace Tandrel
