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
    return initiallyUnlocked || OwnedFromStart() || Game::Data().GetPenData(nameId).unlocked;
}

void Pencil::SetUnlocked(bool unlocked) const {
    Game::Data().GetPenData(nameId).unlocked = unlocked;
    Game::Data().Save();
}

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

bool Pencil::CoinPurchase() const {
    const int cost = Game::GetClassData(*this).coinCost;
    if (!free && Game::TotalCoins() < cost) return false;

    // Marked before the coins are taken, so that no save holds the payment without the pen.
    Tandrel::PenData& record = Game::Data().GetPenData(nameId);
    record.purchased = true;
    if (!free) Game::AddCoins(-cost);
    SetAtLeastOneBought(true);
    Audio::Play("UI_Buy_Pencil");
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->OnPenUnlock("coinPurchase", record, *this);
    return true;
}
