#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Utilities/DateTime.h"

/// The coin boost, which raises the coins of won levels for some hours from its start.
class Store : public Component {
public:
    static inline Handle<Store> Inst;

    /// The minimum date when there has never been a boost.
    DateTime CoinBoostStartTime() const;
    /// Setting it to now starts a boost. It reaches the file with the next save.
    void SetCoinBoostStartTime(DateTime start);
    bool CoinBoostActive() const { return CoinBoostRemaining() > TimeSpan{}; }
    /// Takes the boost from the profile: at the start, and again when the profile is replaced.
    void ReadProfile();

private:
    void OnWake() override;
    void OnStart() override { ReadProfile(); }
    void OnFrame() override;
    TimeSpan CoinBoostRemaining() const;

    DateTime cachedCoinBoostStartTime;
};
