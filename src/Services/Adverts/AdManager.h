#pragma once

#include "Engine/Scene/Component.h"

namespace Platform {
struct AdEvent;
}

/// The one way to show a rewarded advert. Keeps one loaded, and silences the game while it shows.
class AdManager : public Component {
public:
    static inline Handle<AdManager> Instance;

    /// Shows an advert if one is ready. `onComplete` runs once, and only if the player earns the reward.
    /// `rewardReason` names the placement to analytics. `owedRecord` is what a later start gives in place of
    /// `onComplete`, should the game end between the reward's being earned and its arrival
    /// (`Game::SetAdvertRewardOwed`).
    void ShowRewardedAd(std::string rewardReason, Action onComplete, const std::string& owedRecord = {});
    void LoadRewardedAd();
    /// Hands the mediation service over; requests are ignored until then.
    void OnAdSdkInitialized();
    /// The ad unit of the running platform.
    static const std::string& RewardedAdUnitId();

private:
    void OnWake() override;
    void OnRewardedAdEvent(const Platform::AdEvent& event);
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdLoadFailedEvent();
    void OnRewardedAdDisplayedEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnRewardedAdClickedEvent() {}
    void OnRewardedAdRevenuePaidEvent() {}
    Routine LoadAfter(float seconds);
    Routine SetAudio(bool audioActive);

    bool sdkInit = false;
    std::string lastAdReason;
    Action onAdRewardedSuccessful;
    int currentRewardAdRetryAttempts = 0;
};

/// An ad network that has no impressions to report.
class AdNetworkStub {
public:
    void ListenForImpressions(const std::function<void(std::string)>& /*listener*/) {}
};
