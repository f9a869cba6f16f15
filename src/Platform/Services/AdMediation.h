#pragma once

#include <functional>
#include <string>

namespace Platform {

/// Something that happened to a rewarded advert.
struct AdEvent {
    enum class Kind {
        Loaded,
        LoadFailed,
        Displayed,
        FailedToDisplay,
        Clicked,
        Hidden,
        ReceivedReward,
        RevenuePaid
    };

    Kind kind;
    std::string unitId;
    /// Why, for the two failures.
    std::string error;
};

/// The service that supplies rewarded adverts. Its answers come on later frames.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Initialise(const std::string& sdkKey, bool verboseLog, std::function<void()> onReady) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;

    /// Hears what happens to rewarded adverts.
    std::function<void(const AdEvent&)> onRewardedEvent;
};

}  // namespace Platform
