#include <algorithm>
#include <array>
#include <sstream>

#include "Foundation/Utilities/SaturatingAdd.h"
#include "Game/Game.h"
#include "Game/Rewards/RewardBase.h"
#include "Game/SaveData/SaveProfile.h"
#include "Platform/Log.h"

namespace Tandrel {
namespace {

constexpr std::string_view coinsKey = "OwedCoins";
constexpr std::string_view hintsKey = "OwedHints";
constexpr std::string_view jackpotKey = "OwedJackpotCoins";
constexpr std::string_view scratchCardsKey = "OwedScratchCards";
/// A round pays for one card at most, and the next round's end opens one, so this many is out of reach of
/// play; it bounds only a damaged count.
constexpr int maxScratchCardsOwed = 100;
/// Each holds rewards, a line each, as `RewardBase::Record` writes them.
constexpr std::string_view rewardsPrefix = "OwedRewards.";
constexpr std::string_view advertKey = "OwedAdvert", advertEarnedKey = "OwedAdvertEarned";
constexpr std::string_view sketchbookUnlock = "SketchbookUnlock";
/// The names under which rewards are owed, so that a start can find them.
constexpr std::array<std::string_view, 2> rewardNames = {"LuckyTickets", "LevelRewards"};

/// A count that is 0 leaves no trace in the file.
void WriteCount(std::string_view key, int value) {
    if (value > 0)
        Game::Data().WriteKeyedInt(key, value);
    else
        Game::Data().DeleteKeyedData(key);
}

int ReadCount(std::string_view key) { return std::max(Game::Data().ReadKeyedInt(key), 0); }

std::string RewardsKey(std::string_view name) { return std::string(rewardsPrefix) + std::string(name); }

std::vector<std::string> ReadLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

void WriteLines(const std::string& key, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (text.empty())
        Game::Data().DeleteKeyedData(key);
    else
        Game::Data().WriteKeyedString(key, text);
}

void Owe(std::string_view key, int amount) {
    WriteCount(key, SaturatingAdd(ReadCount(key), std::max(amount, 0)));
}

/// Takes up to `amount` off what is owed under `key` and gives it; answers what was given.
int PayOwed(std::string_view key, int amount, void (*give)(int)) {
    const int paid = std::clamp(amount, 0, ReadCount(key));
    WriteCount(key, ReadCount(key) - paid);
    give(paid);
    return paid;
}

}  // namespace

int Game::CoinsOwed() { return ReadCount(coinsKey); }

void Game::OweCoins(int coins) { Owe(coinsKey, coins); }

int Game::PayOwedCoins(int coins) { return PayOwed(coinsKey, coins, &Game::AddCoins); }

int Game::HintsOwed() { return ReadCount(hintsKey); }

void Game::OweHints(int hints) { Owe(hintsKey, hints); }

int Game::PayOwedHints(int hints) { return PayOwed(hintsKey, hints, &Game::AddHints); }

void Game::SetRewardsOwed(std::string_view name, const std::vector<AssetRef<RewardBase>>& rewards) {
    if (std::ranges::find(rewardNames, name) == rewardNames.end())
        Fail("Rewards owed as '{}' would not be found at the next start", name);
    std::vector<std::string> records;
    for (const AssetRef<RewardBase>& reward : rewards) {
        if (!reward) continue;
        if (std::string record = reward->Record(); !record.empty())
            records.push_back(std::move(record));
        else
            Log::Warning("The reward '{}' cannot be written down, and would be lost if the game ended now",
                         reward->ToString());
    }
    WriteLines(RewardsKey(name), records);
}

int Game::JackpotCoinsOwed() { return ReadCount(jackpotKey); }

void Game::SetJackpotCoinsOwed(int coins) { WriteCount(jackpotKey, coins); }

void Game::SetAdvertRewardOwed(const std::string& record) {
    Data().DeleteKeyedData(advertEarnedKey);
    if (record.empty())
        Data().DeleteKeyedData(advertKey);
    else
        Data().WriteKeyedString(advertKey, record);
}

void Game::MarkAdvertRewardEarned() {
    if (!Data().ContainsKey(advertKey)) return;
    Data().WriteKeyedBool(advertEarnedKey, true);
    Data().Save();
}

int Game::ScratchCardsOwed() { return std::min(ReadCount(scratchCardsKey), maxScratchCardsOwed); }

void Game::OweScratchCard() {
    WriteCount(scratchCardsKey, std::min(ReadCount(scratchCardsKey) + 1, maxScratchCardsOwed));
}

void Game::TakeScratchCardOwed() { WriteCount(scratchCardsKey, ScratchCardsOwed() - 1); }

std::string Game::SketchbookUnlockRecord(int seasonIndex, int sketchbookIndex) {
    return fmt::format("{} {} {}", sketchbookUnlock, seasonIndex, sketchbookIndex);
}

void Game::SettleOwed() {
    // Cards are given by playing them. A count that is out of range is brought into it, and one that owes
    // nothing, or is no count at all, is dropped from the file.
    if (Data().ContainsKey(scratchCardsKey)) {
        if (const int stored = Data().ReadKeyedInt(scratchCardsKey, -1); stored != ScratchCardsOwed())
            Log::Warning("The profile owed '{}' scratch cards, which is taken as {}",
                         Data().ReadKeyedString(scratchCardsKey, std::to_string(stored)), ScratchCardsOwed());
        WriteCount(scratchCardsKey, ScratchCardsOwed());
    }
    if (Data().ReadKeyedBool(advertEarnedKey)) {
        std::istringstream record(Data().ReadKeyedString(advertKey));
        SetAdvertRewardOwed({});
        std::string kind;
        int season = -1, book = -1;
        if (record >> kind >> season >> book && kind == sketchbookUnlock) {
            Log::Info("Unlocking sketchbook {} of season {}, for an advert that the last run showed", book,
                      season);
            Inst->ManuallyUnlockSketchbook(season, book);
        } else {
            Log::Error("The reward of an advert that the last run showed cannot be given: '{}'",
                       record.str());
        }
    }
    for (std::string_view name : rewardNames) {
        const std::string key = RewardsKey(name);
        std::vector<std::string> records = ReadLines(Data().ReadKeyedString(key));
        // One at a time, each taken off the list in the save that it makes.
        while (!records.empty()) {
            const std::string record = records.back();
            records.pop_back();
            WriteLines(key, records);
            Log::Info("Giving the reward '{}' that the last run left owed", record);
            try {
                RewardBase::FromRecord(record)->ApplyReward();
            } catch (const std::exception& failure) {
                Log::Error("The reward '{}' that the last run left owed cannot be given: {}", record,
                           failure.what());
            }
            Data().Save();
        }
    }
    const int coins = SaturatingAdd(CoinsOwed(), JackpotCoinsOwed()), hints = HintsOwed();
    if (coins == 0 && hints == 0) return;
    Log::Info("Giving {} coins and {} hints that the last run left owed", coins, hints);
    for (std::string_view key : {coinsKey, hintsKey, jackpotKey}) Data().DeleteKeyedData(key);
    Data().totalCoins = SaturatingAdd(TotalCoins(), coins);
    Data().hintsAvailable = SaturatingAdd(HintsAvailable(), hints);
    Data().Save();
}

}  // namespace Tandrel
