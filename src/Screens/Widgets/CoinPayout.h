#pragma once

#include <vector>

#include "Engine/Assets/Template.h"
#include "Engine/Scene/Component.h"

class PooledObject;

/// Pays the player by flying coins to the currency bar, each credited as it lands. Whatever it owes is
/// credited exactly once: what has not landed is settled when it is disabled or the game pauses or quits, and
/// is owed in the profile meanwhile (`Game::OweCoins`), so that a start after a sudden end credits it.
class CoinPayout : public Component {
public:
    static void Describe(Schema<CoinPayout>& schema);

    /// Adds to what the next `PayOut` or `Settle` pays.
    void Owe(int coins);
    /// Brings up the currency bar and sends what is owed as a stream of coins.
    void PayOut();
    /// Sends one coin, worth `value` of what is owed, or as much as is left.
    void SendOwed(int value, bool instant = false);
    /// Sends one coin, worth `value` on top of what is owed.
    void CoinFlyout(int value, bool instant = false);
    /// Clears the air and credits all that is unpaid.
    void Settle();
    /// Owed or in the air.
    int Unpaid() const { return owed + inTheAir; }

    int flyoutPerCoins = 10;                         // what one flying coin is worth
    int maxFlyoutCoins = 60;                         // a larger sum makes each worth more
    float flyoutInterval = 0.1f;                     // seconds between coins
    float flyoutFlyDuration = 0.333f;                // seconds
    float flyoutMinStrayX = 2, flyoutMaxStrayX = 5;  // world units

private:
    void OnDisable() override { Settle(); }
    void OnPauseChanged(bool paused) override;
    void OnQuit() override { Settle(); }

    Routine SendCoins();
    /// Sends one coin worth `value` of what the profile owes.
    void Fly(int value, bool instant);

    Template<PooledObject> flyoutPrefab;
    Handle<Object> flyoutOrigin;

    int owed = 0, inTheAir = 0;
    std::vector<Handle<PooledObject>> coinInstances;
    RoutineHandle sending;
};
