/*
 * Starts the outside services one after another: advertising id, social, analytics, attribution,
 * then ad mediation. Waking keeps a single instance across scene loads and starts Setup, which
 * awaits each step before the next. The steps report through callbacks that set flags, and the
 * routines poll those flags. Analytics events asked for too early wait in a queue, which the
 * callbacks of sent events empty one by one.
 */
#include "Services/StartUp/ThirdPartyManager.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Runtime/Scenes.h"
#include "Platform/Host.h"
#include "Platform/Log.h"
#include "Platform/Preferences.h"
#include "Platform/Services/AdMediation.h"
#include "Platform/Services/Identity.h"
#include "Services/Adverts/AdManager.h"
#include "Services/StartUp/ThirdPartyUtils.h"

REGISTER_COMPONENT(ThirdPartyManager);

namespace {

using Platform::Host;

constexpr const char* attributionIdKey = "AttributionDeviceId";
constexpr float pollSeconds = 0.5f, attributionTimeout = 15, adMediationTimeout = 30;

}  // namespace

const std::string& ThirdPartyManager::AttributionAppToken() {
    return Host::Current().settings.attributionAppToken;
}

const std::string& ThirdPartyManager::AdMediationSdkKey() {
    return Host::Current().settings.adMediationSdkKey;
}

// Each kind of device other than Android and iOS counts as Editor.
ThirdPartyManager::PlatformType ThirdPartyManager::GetPlatformType() {
    switch (Host::Current().device.kind) {
        case Platform::Kind::Android: return PlatformType::Android;
        case Platform::Kind::IOS: return PlatformType::IOS;
        default: return PlatformType::Editor;
    }
}

// Checks the condition at once and then every half second, so a timeout of 15 allows at most 30
// waits. The condition and callback are taken by value, which keeps them alive in the routine
// after the caller has returned.
Routine ThirdPartyManager::WaitUntilTimeout(Predicate condition, std::function<void(bool)> onComplete,
                                            float timeout) {
    float waited = 0;
    for (; !condition() && waited < timeout; waited += pollSeconds) co_await Seconds(pollSeconds);
    const bool inTime = waited < timeout;
    // Called before the failure below is raised, so the callback hears of a timeout as well as of
    // success.
    if (onComplete) onComplete(inTime);
    if (!inTime) Fail("Condition was not fulfilled for {} seconds.", timeout);
}

void ThirdPartyManager::SetAdvertisingId(std::string id, bool /*trackingEnabled*/, const std::string& error) {
    Log::Info("Set Advertising ID");
    advertisingId = std::move(id);
    // The id is stored even when there is an error, but the flag that Setup waits for is set only
    // without one.
    if (!error.empty()) return Log::Error("Failed to set Advertising id {}", error);
    Log::Info("Set Advertising ID: {}", advertisingId);
    advertisingIDInit = true;
}

// Before analytics is up the name is only queued. Afterwards each sent event's callback takes the
// next name from the queue, so a backlog leaves in the order in which it came.
void ThirdPartyManager::SendAnalyticsEvent(const std::string& eventName) {
    if (!analyticsInit) {
        Log::Info("The analytics event {} is queued while analytics starts", eventName);
        return pendingAnalyticsEvents.push_back(eventName);
    }
    Log::Info("Sending the analytics event {}", eventName);
    Host::Current().analytics->CheckDependencies([self = Handle(this), eventName](DependencyStatus) {
        Host::Current().analytics->LogEvent(eventName, {});
        // The callback may run after this component is gone, so the handle is tested before the
        // queue is touched; the event itself needs only the host.
        if (self) self->CheckPendingAnalyticsEvents();
    });
}

void ThirdPartyManager::CheckPendingAnalyticsEvents() {
    if (pendingAnalyticsEvents.empty()) return;
    const std::string eventName = std::move(pendingAnalyticsEvents.front());
    // Removed before it is sent, because SendAnalyticsEvent may add to the same queue.
    pendingAnalyticsEvents.pop_front();
    Log::Info("Sending a delayed analytics event");
    SendAnalyticsEvent(eventName);
}

std::optional<std::string> ThirdPartyManager::GetAttributionId() {
    if (!Platform::Prefs().HasKey(attributionIdKey)) return std::nullopt;
    return Platform::Prefs().GetString(attributionIdKey);
}

void ThirdPartyManager::OnWake() {
    // A duplicate leaves before Setup, so the services are started by one instance only.
    if (Instance) return Owner().Destroy();
    Instance = this;
    Scenes::KeepAcrossLoads(Owner());
    StartRoutine(Setup());
}

Routine ThirdPartyManager::Setup() {
    // SetUpAdMediation refuses to run without this flag.
    attInit = true;  // consent is never asked for, so it is settled from the start
    co_await OneFrame();
    SetAdvertisingId(ThirdPartyUtils::GetAndroidAdvertiserId(), /*trackingEnabled=*/false, "");
    co_await Until([this] { return advertisingIDInit; });
    co_await SetUpSocial();
    co_await SetUpAnalytics();
    co_await SetUpAttribution();
    co_await SetUpAdMediation();
    Log::Info("ThirdPartyManager Setup Complete");
}

Routine ThirdPartyManager::SetUpSocial() {
    Platform::Social& social = *Host::Current().social;
    if (social.IsInitialised()) {
        social.ReportAppActivation();
    } else {
        social.Initialise([&social] { social.ReportAppActivation(); });
    }
    // There is no time limit here, so the later steps wait for as long as the social service
    // takes.
    co_await Until([&social] { return social.IsInitialised(); });
    socialInit = true;
}

// Waits for a status of whatever kind, not for `analyticsInit`, so a failed check does not hold up
// attribution and adverts.
Routine ThirdPartyManager::SetUpAnalytics() {
    Host::Current().analytics->CheckDependencies([self = Handle(this)](DependencyStatus status) {
        if (self) self->OnDependenciesChecked(status);
    });
    while (!dependencyStatus) co_await EndOfFrame();
}

void ThirdPartyManager::OnDependenciesChecked(DependencyStatus status) {
    Log::Info("Analytics dependencies: {}", Platform::NameOf(status));
    dependencyStatus = status;
    // On this path `analyticsInit` stays unset, and later events go on being queued.
    if (status != DependencyStatus::Available)
        return Log::Error("Analytics cannot start: {}", Platform::NameOf(status));
    Platform::Analytics& analytics = *Host::Current().analytics;
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("Custom_event", {{"testParam", 5}});
    analytics.LogEvent(Platform::Analytics::appOpenEvent, {});
    analyticsInit = true;
}

Routine ThirdPartyManager::SetUpAttribution() {
    Platform::Attribution& attribution = *Host::Current().attribution;
    attribution.Start({.appToken = AttributionAppToken(),
                       .environment = Platform::Attribution::Environment::Production,
                       .verboseLog = true});
    // Returns the waiting routine itself, so Setup's await lasts until the device id appears or
    // the time is up.
    return WaitUntilTimeout([&attribution] { return !attribution.DeviceId().empty(); },
                            [this](bool started) { OnAttributionWaitEnded(started); }, attributionTimeout);
}

void ThirdPartyManager::OnAttributionWaitEnded(bool started) {
    if (!started) return Log::Error("The attribution SDK failed to start");
    // A missing id and an empty one are treated alike. An id that is already stored is kept, even
    // if the service now gives another.
    if (GetAttributionId().value_or("").empty()) {
        Platform::Prefs().SetString(attributionIdKey, Host::Current().attribution->DeviceId());
    }
    attributionInit = true;
}

Routine ThirdPartyManager::SetUpAdMediation() {
    if (!attInit) {
        Log::Error("The ad SDK cannot be set up before tracking consent is settled");
        co_return;
    }
    // This callback is separate from the wait below: if the SDK is ready after 40 seconds, the
    // 30-second wait has ended, but the flag is still set and AdManager still told.
    Host::Current().adMediation->Initialise(AdMediationSdkKey(), /*verboseLog=*/true, [self = Handle(this)] {
        if (self) self->OnAdMediationReady();
    });
    co_await WaitUntilTimeout([this] { return adMediationInit; }, nullptr, adMediationTimeout);
}

void ThirdPartyManager::OnAdMediationReady() {
    Log::Info("The ad SDK is ready");
    adMediationInit = true;
    AdManager::Instance->OnAdSdkInitialized();
}
