/*
 * Answers who owns a pen by joining its authored flags, the game's list of pens owned from the
 * start and the profile's record under nameId. The setters are const because they write to the
 * profile, not to the pen. CoinPurchase ties the parts together: price check, record, coins, save,
 * sound and report.
 */
#include <algorithm>

#include "Engine/Audio/Audio.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Services/Reporting/AnalyticsManager.h"

using Tandrel::Game;

namespace {

constexpr std::string_view boughtKey = "AtLeastOnePenBought";

}  // namespace

bool Pencil::OwnedFromStart() const {
    return Game::Inst && std::ranges::count(Game::Inst->ownedFromStart, nameId) > 0;
}

bool Pencil::Unlocked() const {
    // The authored flag and the starting list outrank the record, so SetUnlocked(false) does not
    // lock such a pen.
    return initiallyUnlocked || OwnedFromStart() || Game::Data().GetPenData(nameId).unlocked;
}

void Pencil::SetUnlocked(bool unlocked) const {
    Game::Data().GetPenData(nameId).unlocked = unlocked;
    Game::Data().Save();
}

// initiallyUnlocked does not count here: such a pen may be bought but is not yet owned.
bool Pencil::Purchased() const { return OwnedFromStart() || Game::Data().GetPenData(nameId).purchased; }

void Pencil::SetPurchased(bool purchased) const {
    Game::Data().GetPenData(nameId).purchased = purchased;
    Game::Data().Save();
}

bool Pencil::AtLeastOneBought() { return Game::Data().ReadKeyedBool(boughtKey); }

void Pencil::SetAtLeastOneBought(bool bought) {
    Game::Data().WriteKeyedBool(boughtKey, bought);
    Game::Data().Save();
}

bool Pencil::Affordable() const { return free || Game::TotalCoins() >= Game::GetClassData(*this).coinCost; }

bool Pencil::CoinPurchase() const {
    if (!Affordable()) return false;

    // Marked before the coins are taken, so that no save holds the payment without the pen.
    Tandrel::PenData& record = Game::Data().GetPenData(nameId);
    record.purchased = true;
    if (!free) Game::AddCoins(-Game::GetClassData(*this).coinCost);
    // This also saves the profile, and with it the purchase mark that was written straight to the
    // record.
    SetAtLeastOneBought(true);
    Audio::Play("UI_Buy_Pencil");
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->OnPenUnlock("coinPurchase", record, *this);
    return true;
}
