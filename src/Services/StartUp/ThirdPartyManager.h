#pragma once

#include <deque>
#include <optional>

#include "Engine/Scene/Component.h"
#include "Platform/Services/Analytics.h"

/// Starts the outside services one after the other, and at last hands the adverts to `AdManager`.
class ThirdPartyManager : public Component {
public:
    enum class PlatformType { Editor, Android, IOS };

    static inline Handle<ThirdPartyManager> Instance;

    /// Both come from the service settings.
    static const std::string& AttributionAppToken();
    static const std::string& AdMediationSdkKey();
    /// A desktop counts as `Editor`.
    static PlatformType GetPlatformType();
    /// Tests `condition` at once and then every half second. When `timeout` seconds have been waited it
    /// calls `onComplete(false)` and raises a `Failure`, which also ends the routine that awaits it.
    static Routine WaitUntilTimeout(Predicate condition, std::function<void(bool)> onComplete, float timeout);

    /// Takes the answer to the advertising-id query. With an error the start-up goes on waiting.
    void SetAdvertisingId(std::string id, bool trackingEnabled, const std::string& error);
    /// Sends an event without parameters, or queues it while analytics is not ready.
    void SendAnalyticsEvent(const std::string& eventName);
    /// Sends the queued events, oldest first, each after the one before.
    void CheckPendingAnalyticsEvents();
    /// The first device id that the attribution service ever gave.
    static std::optional<std::string> GetAttributionId();

private:
    using DependencyStatus = Platform::Analytics::DependencyStatus;

    void OnWake() override;
    Routine Setup();
    Routine SetUpSocial();
    Routine SetUpAnalytics();
    void OnDependenciesChecked(DependencyStatus status);
    Routine SetUpAttribution();
    void OnAttributionWaitEnded(bool started);
    Routine SetUpAdMediation();
    void OnAdMediationReady();

    bool attInit = false, advertisingIDInit = false, socialInit = false;
    bool analyticsInit = false, attributionInit = false, adMediationInit = false;
    std::string advertisingId;
    /// Nothing until the first check has answered.
    std::optional<DependencyStatus> dependencyStatus;
    std::deque<std::string> pendingAnalyticsEvents;
};
