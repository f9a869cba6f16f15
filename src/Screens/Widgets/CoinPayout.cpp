/*
 * Pays coins out in visible portions, tracked by two counters: owed is not yet sent, inTheAir is
 * flying. Sending moves value from the first to the second, and a landing takes it off there and
 * pays the same amount of the profile's debt. Settle cuts this short and pays the rest at once.
 */
#include "Screens/Widgets/CoinPayout.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/SaturatingAdd.h"
#include "Game/Game.h"
#include "Screens/InLevel/PNL_Currency.h"
#include "Screens/Widgets/Flyout.h"

REGISTER_COMPONENT(CoinPayout);

void CoinPayout::Describe(Schema<CoinPayout>& schema) {
    schema.Field("flyoutPrefab", &CoinPayout::flyoutPrefab)
        .Field("flyoutOrigin", &CoinPayout::flyoutOrigin)
        .Field("flyoutPerCoins", &CoinPayout::flyoutPerCoins)
        .Field("maxFlyoutCoins", &CoinPayout::maxFlyoutCoins)
        .Field("flyoutInterval", &CoinPayout::flyoutInterval)
        .Field("flyoutFlyDuration", &CoinPayout::flyoutFlyDuration)
        .Field("flyoutMinStrayX", &CoinPayout::flyoutMinStrayX)
        .Field("flyoutMaxStrayX", &CoinPayout::flyoutMaxStrayX);
}

void CoinPayout::Owe(int coins) {
    owed = SaturatingAdd(owed, std::max(coins, 0));
    Tandrel::Game::OweCoins(coins);
}

void CoinPayout::PayOut() {
    // An inactive component cannot run the stream, so the sum is credited at once.
    if (!IsActiveAndEnabled()) return Settle();
    if (!PanelManager::Instance->IsScreenShown(PanelID::Currency))
        PanelManager::Instance->EnableScreen(PanelID::Currency);
    // Two streams must not run together. Whatever the old one had not sent is still in owed, so
    // the new one covers it.
    sending.Stop();
    sending = StartRoutine(SendCoins());
}

Routine CoinPayout::SendCoins() {
    // Rounds up so that at most maxFlyoutCoins are needed: by default, 1000 owed gives 999 / 60 +
    // 1 = 17 a coin, thus 58 coins of 17 and a last one of 14.
    const int perCoin = std::max({1, flyoutPerCoins, (owed - 1) / std::max(maxFlyoutCoins, 1) + 1});
    while (owed > 0) {
        SendOwed(perCoin);
        co_await Seconds(flyoutInterval);
    }
}

void CoinPayout::SendOwed(int value, bool instant) {
    value = std::min(value, owed);
    owed -= value;
    if (value > 0) Fly(value, instant);
}

void CoinPayout::CoinFlyout(int value, bool instant) {
    // This value skips owed, so a running stream does not send it again.
    Tandrel::Game::OweCoins(value);
    Fly(value, instant);
}

void CoinPayout::Fly(int value, bool instant) {
    const Handle<PNL_Currency> bar = PNL_Currency::Inst;
    // Without a visible bar to fly to, the value is credited directly and inTheAir stays
    // untouched.
    if (!bar->IsActiveAndEnabled()) {
        Tandrel::Game::PayOwedCoins(value);
        return;
    }

    inTheAir += value;
    const auto coin = Pooling::Spawn(flyoutPrefab, bar->flyoutContainer, flyoutOrigin->Position());
    coinInstances.push_back(coin);
    Flyout{instant ? 0 : flyoutFlyDuration, flyoutMinStrayX, flyoutMaxStrayX}.Fly(
        coin, [bar] { return bar->coinIcon->Position(); },
        [this, coin, value] {
            // Back in its pool, the coin may next fly for somebody else.
            std::erase(coinInstances, coin);
            inTheAir -= value;
            Tandrel::Game::PayOwedCoins(value);
            Audio::Play("UI_Coin_CountUp");
        });
}

void CoinPayout::Settle() {
    sending.Stop();
    // Recycling ends the flights without their landing callbacks, which would otherwise pay the
    // same coins again. With 30 owed and 20 in the air, 50 is paid below, and a second Settle
    // finds nothing left.
    RecycleAll(coinInstances);
    const int unpaid = Unpaid();
    owed = inTheAir = 0;
    if (unpaid > 0) Tandrel::Game::PayOwedCoins(unpaid);
}

void CoinPayout::OnPauseChanged(bool paused) {
    // A paused game may be ended without further notice.
    if (paused) Settle();
}
