/*
 * Keeps the player's balances and progress in the save profile. Balances and the two progress
 * values are written through SetAndSave, and coins and hints also refresh their number in the UI.
 * The Add methods build a saturating sum and hand it to the setters, so they share the saving and
 * the refresh. The mark for a ticket collected this round is kept in gameState instead of the
 * profile.
 */
#include "Foundation/UI/Binding/IntField.h"
#include "Foundation/Utilities/SaturatingAdd.h"
#include "Game/GameState.h"
#include "Game/SaveData/SaveProfile.h"
#include "Game/Store.h"
#include "Services/RemoteSync.h"

namespace Tandrel {
namespace {

constexpr std::string_view previousLevelKey = "PreviousOverallLevelIndex";
constexpr std::string_view previousChallengeKey = "PreviousChallengeLevelIndex";

// T is deduced from both arguments, so a value whose type differs from the field's does not
// compile. Each call saves the profile at once.
template <class T>
void SetAndSave(T SaveProfile::*member, T value) {
    Game::Data().*member = value;
    Game::Data().Save();
}

}  // namespace

int Game::TotalCoins() { return Data().totalCoins; }

void Game::SetTotalCoins(int coins) {
    SetAndSave(&SaveProfile::totalCoins, coins);
    IntField::UpdateUiElement(IntField::DataField::TotalCoins, coins);
}

void Game::AddCoins(int coins) { SetTotalCoins(SaturatingAdd(TotalCoins(), coins)); }

int Game::HintsAvailable() { return Data().hintsAvailable; }

void Game::SetHintsAvailable(int hints) {
    SetAndSave(&SaveProfile::hintsAvailable, hints);
    IntField::UpdateUiElement(IntField::DataField::HintsAvailable, hints);
}

void Game::AddHints(int hints) { SetHintsAvailable(SaturatingAdd(HintsAvailable(), hints)); }

int Game::LuckyTickets() { return Data().luckyTickets; }

void Game::SetLuckyTickets(int tickets) {
    // This must precede the save, which overwrites the old count. Going from 2 to 3 tickets sets
    // the mark; spending from 3 to 1 leaves it as it was.
    if (tickets > LuckyTickets()) SetLuckyTicketCollectedThisRound(true);
    SetAndSave(&SaveProfile::luckyTickets, tickets);
}

void Game::AddLuckyTickets(int tickets) { SetLuckyTickets(SaturatingAdd(LuckyTickets(), tickets)); }

bool Game::LuckyTicketCollectedThisRound() { return gameState->luckyTicketCollectedThisRound; }
void Game::SetLuckyTicketCollectedThisRound(bool collected) {
    gameState->luckyTicketCollectedThisRound = collected;
}
// Reads and clears in one step, so a collected ticket is reported once. StartRound also calls it
// to drop the mark when the level changes.
bool Game::ConsumeLuckyTicketThisRound() {
    return std::exchange(gameState->luckyTicketCollectedThisRound, false);
}

float Game::LuckyPenProgress() { return Data().luckyPenProgress; }
void Game::SetLuckyPenProgress(float progress) { SetAndSave(&SaveProfile::luckyPenProgress, progress); }
float Game::ItemDrawProgress() { return Data().itemDrawProgress; }
void Game::SetItemDrawProgress(float progress) { SetAndSave(&SaveProfile::itemDrawProgress, progress); }

int Game::CoinsForRound(int stars, int previousStars) const {
    // Only an improvement pays: if one star were worth 10 and three 50, going from one to three
    // would give 40, and doing no better gives 0. Both counts must be valid indices of
    // coinsPerStar.
    const int coins = std::max(0, coinsPerStar.at(stars) - coinsPerStar.at(previousStars));
    if (!Store::Inst || !Store::Inst->CoinBoostActive()) return coins;
    // The multiplier comes from outside, and may be any size.
    const float extra = static_cast<float>(coins) * RemoteSync::CoinBoostDurationMultiplier();
    // The boost is added on top, so 40 coins with a multiplier of 0.5 become 60. The clamp comes
    // before the cast because converting a float beyond the integer's range is undefined, and the
    // outer max keeps a negative multiplier from taking coins away.
    return std::max(0, SaturatingAdd(coins, static_cast<std::int64_t>(Clamp(extra, -1e10f, 1e10f))));
}

int Game::EorProgress() { return Data().ReadKeyedInt(eorProgressKey, 1); }
void Game::SetEorProgress(int rounds) { Data().WriteKeyedInt(eorProgressKey, rounds); }
// The default of -1 means that no index is stored, which cannot be mistaken for a stored 0.
int Game::PreviousOverallLevelIndex() { return Data().ReadKeyedInt(previousLevelKey, -1); }
void Game::SetPreviousOverallLevelIndex(int index) { Data().WriteKeyedInt(previousLevelKey, index); }
int Game::PreviousChallengeLevelIndex() { return Data().ReadKeyedInt(previousChallengeKey, -1); }
void Game::SetPreviousChallengeLevelIndex(int index) { Data().WriteKeyedInt(previousChallengeKey, index); }

}  // namespace Tandrel
