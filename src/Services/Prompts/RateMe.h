#pragma once

#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"
#include "Foundation/UI/Popups/RateMePrompt.h"

/// Asks the player for a review, and opens the game's page in the store.
class RateMe : public Component, public RateMePrompt {
public:
    /// How the store id is found on Apple phones.
    NAMED_MEMBER_ENUM(URLType, Manual, AppleSearchAPI);

    static void Describe(Schema<RateMe>& schema);

    /// Finds the store id: at once, or by a lookup that runs on the panel manager.
    void InitRateMe() override;
    /// Queues the rate popup; false, with a log line, while the store id is not known.
    bool ShowRateMe();
    void OpenAppStore();
    static int CompareVersionNum(float /*version*/) { return 0; }

private:
    enum class InitStates { Uninitialised, Initialising, Ready };

    static Routine LookUpAppId(Handle<RateMe> self);
    void SetReady(std::string id);

    URLType urlType = URLType::Manual;
    std::string appleGameID;
    InitStates initState = InitStates::Uninitialised;
    std::string appID;
};

/// The in-app review request of Apple phones, which no other platform has.
struct iOSReviewRequest {
    static void Request() {}
};
