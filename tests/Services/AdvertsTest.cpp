/*
 * Checks start-up of the outside services and the rewarded adverts that depend on it. Hand-driven
 * doubles take the place of the advert, attribution and analytics services, so a test decides
 * when, or whether, each one answers. Start-up works through them in order, and adverts are asked
 * for only after the analytics check has been answered and attribution has started. The doubles
 * have to be put in place before Start. Times are measured by stepping the engine, not by the real
 * clock.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Game/Settings.h"
#include "Platform/Services/AdMediation.h"
#include "Platform/Services/Identity.h"
#include "Services/Adverts/AdManager.h"
#include "Services/ServicesFixture.h"
#include "Services/StartUp/ThirdPartyManager.h"
#include "Services/StartUp/ThirdPartyUtils.h"
#include "Services/StartUp/TrackingConsent.h"

namespace {

using enum Platform::AdEvent::Kind;

/// Answers only when the test makes it.
struct ManualAds : Platform::AdMediation {
    // Keeps the callback instead of calling it. Until then reportReady is empty, which is how the
    // tests see whether start-up has got as far as the adverts.
    void Initialise(const std::string&, bool, Action onReady) override { reportReady = onReady; }
    bool IsRewardedAdReady(const std::string&) const override { return loaded; }
    void LoadRewardedAd(const std::string&) override { ++loads; }
    void ShowRewardedAd(const std::string& unitId) override { shownUnit = unitId; }
    void Raise(Platform::AdEvent::Kind kind) const { onRewardedEvent({kind}); }

    Action reportReady;
    bool loaded = false;
    int loads = 0;
    std::string shownUnit;
};

// Never reports an id, so whatever waits for attribution has to time out.
struct SilentAttribution : Platform::Attribution {
    void Start(const Config&) override {}
    std::string DeviceId() const override { return ""; }
};

struct ManualAnalytics : Platform::Analytics {
    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override { answer = onChecked; }
    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name, const std::vector<Parameter>&) override { events += name + " "; }
    // The stored callback is cleared before it is called, because the call may ask for another
    // check and store a new one.
    void Answer(DependencyStatus status) { std::exchange(answer, nullptr)(status); }

    std::function<void(DependencyStatus)> answer;
    std::string events;
};

class Adverts : public ServicesFixture {
protected:
    void StartUntilAdsAreAsked() {
        Start();
        // RunUntil gives a negative number when the condition is never met.
        ASSERT_GE(engine.RunUntil([&] { return ads.reportReady != nullptr; }), 0);
    }
    // Turns the number of steps taken into game seconds.
    float SecondsUntil(const Predicate& condition) { return engine.RunUntil(condition, 6000) * Time::step; }
    // The text that ended the wait is left in errors for the caller to examine.
    float SecondsUntilError(std::string& errors) {
        return SecondsUntil([&] { return !(errors = Errors()).empty(); });
    }
    void Request() {
        AdManager::Instance->ShowRewardedAd("Jackpot", [this] { ++rewards; });
    }

    // Being a member initialiser, this swaps the service before the test body can call Start.
    ManualAds& ads = Replace<ManualAds>(Host().adMediation);
    int rewards = 0;
};

TEST_F(Adverts, ARequestIsDroppedUntilAnAdvertIsLoadedAndThenPaysOnce) {
    // Makes the iOS advert unit the one expected further down.
    Host().device.kind = Platform::Kind::IOS;
    StartUntilAdsAreAsked();
    Request();
    EXPECT_EQ(ads.loads, 0);
    ads.reportReady();
    Request();
    // One load came from the adverts becoming ready, the other from a request that found none
    // loaded. That request is dropped, so the reward raised next pays nothing.
    EXPECT_EQ(ads.loads, 2);
    ads.Raise(ReceivedReward);
    EXPECT_EQ(rewards, 0);

    ads.loaded = true;
    Request();
    EXPECT_EQ(ads.shownUnit, Host().settings.iosRewardedAdUnitID);
    // The reward arrives after the advert was hidden and then arrives twice, yet it may pay only
    // once. Showing this advert leads to a single further load, the third.
    for (auto kind : {Displayed, Clicked, Hidden, ReceivedReward, ReceivedReward}) ads.Raise(kind);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads.loads, 3);
    EXPECT_PRED2(Holds, DataFile("analytics.jsonl"),
                 R"("adEvent","params":{"adType":"RewardedAd","adReason":"Jackpot"})");
}

TEST_F(Adverts, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    StartUntilAdsAreAsked();
    ads.reportReady();
    // Reports a failure and measures the time to the next load. The count is taken after the
    // failure was raised, so only a later load ends the wait.
    const auto retryDelay = [&] {
        ads.Raise(LoadFailed);
        return SecondsUntil([&, before = ads.loads] { return ads.loads > before; });
    };
    // The wait doubles from 2 seconds and stays at 64. A successful load sets it back to 2.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(retryDelay(), seconds, 0.05);
    ads.Raise(Loaded);
    EXPECT_NEAR(retryDelay(), 2, 0.05);
}

TEST_F(Adverts, SilenceTheGameAndRestoreOnlyWhatThePlayerHadNotMuted) {
    StartUntilAdsAreAsked();
    ads.reportReady();
    Tandrel::Settings::SetMusicMuted(true);
    ads.Raise(Displayed);
    EXPECT_NEAR(SecondsUntil([] { return Audio::CategoryVolume("SFX") == 0; }), 0.2, 0.02);
    // The advert turns the volume down without touching the player's setting, so the sound can
    // return afterwards while the muted music stays at 0.
    EXPECT_FALSE(Tandrel::Settings::SoundMuted());
    ads.Raise(Hidden);
    EXPECT_NEAR(SecondsUntil([] { return Audio::CategoryVolume("SFX") == 1; }), 0.2, 0.02);
    EXPECT_EQ(Audio::CategoryVolume("Music"), 0);
}

TEST_F(Adverts, NeverStartWhenAttributionTimesOut) {
    Replace<SilentAttribution>(Host().attribution);
    Start();
    std::string errors;
    EXPECT_NEAR(SecondsUntilError(errors), 15, 0.6);
    EXPECT_PRED2(Holds, errors, "attribution SDK failed to start");
    EXPECT_PRED2(Holds, errors, "Condition was not fulfilled for 15 seconds.");
    // Another 60 steps confirm that adverts are not asked for late, after the error.
    engine.Run(60);
    EXPECT_FALSE(ads.reportReady);
    EXPECT_EQ(ThirdPartyManager::GetAttributionId(), std::nullopt);
}

TEST_F(Adverts, AreStillHandedOverWhenReadyAfterTheTimeOut) {
    StartUntilAdsAreAsked();
    std::string errors;
    EXPECT_NEAR(SecondsUntilError(errors), 30, 1.1);
    EXPECT_PRED2(Holds, errors, "Condition was not fulfilled for 30 seconds.");
    // The time-out only logs an error. The callback still works afterwards and leads to the first
    // load.
    ads.reportReady();
    EXPECT_EQ(ads.loads, 1);
}

TEST_F(Adverts, WaitForTheAnalyticsCheckButNotForItsSuccess) {
    auto& analytics = Replace<ManualAnalytics>(Host().analytics);
    Start();
    engine.Run(120);
    EXPECT_FALSE(ads.reportReady);
    // An unfavourable answer is enough for start-up to go on: the adverts are asked for within two
    // steps, the status is logged and no event is sent.
    analytics.Answer(Platform::Analytics::DependencyStatus::UnavailableDisabled);
    engine.Run(2);
    EXPECT_TRUE(ads.reportReady);
    EXPECT_PRED2(Holds, Errors(), "UnavailableDisabled");
    EXPECT_EQ(analytics.events, "");
}

using StartUp = ServicesFixture;

TEST_F(StartUp, QueuedEventsFollowTheFirstOneSentInTheirOrder) {
    auto& analytics = Replace<ManualAnalytics>(Host().analytics);
    Start();
    for (auto name : {"first", "second"}) ThirdPartyManager::Instance->SendAnalyticsEvent(name);
    engine.Run(10);
    analytics.Answer(Platform::Analytics::DependencyStatus::Available);
    ThirdPartyManager::Instance->SendAnalyticsEvent("third");
    while (analytics.answer) analytics.Answer(Platform::Analytics::DependencyStatus::Available);
    // "first" and "second" were sent before the check was answered and had to queue. "third" came
    // after it, goes out ahead of them and is followed by the queue in its own order.
    EXPECT_EQ(analytics.events, "Custom_event app_open third first second ");
}

TEST_F(StartUp, RunsOnceAndKeepsTheFirstAttributionId) {
    Start();
    const auto second = engine.Load("ThirdPartyManager: {}");
    engine.Run(10);
    // A second manager removes itself, which leaves the handle to it empty.
    EXPECT_FALSE(second);
    const auto id = ThirdPartyManager::GetAttributionId();
    EXPECT_EQ(id, Host().attribution->DeviceId());

    engine.Restart();
    Start();
    engine.Run(10);
    EXPECT_NE(Host().attribution->DeviceId(), "");
    // The id from the first start has been stored and is used again after the restart.
    EXPECT_EQ(ThirdPartyManager::GetAttributionId(), id);
}

TEST_F(StartUp, ConsentIsDeniedAtOnceOrWhenTheRunningRequestAnswers) {
    int denials = 0;
    const auto count = [&](auto state) { denials += state == TrackingConsent::ConsentState::Denied; };
    const auto request = Object::Create("Request")->Add<TrackingConsent::ConsentRequest>();
    TrackingConsent::PollTrackingConsent(count);
    EXPECT_EQ(denials, 0);
    request->DetermineConsent();
    TrackingConsent::PollTrackingConsent(count);
    engine.Run();
    // Both callbacks are answered with a denial, the one registered before DetermineConsent and
    // the one after it, and the request then destroys itself.
    EXPECT_EQ(denials, 2);
    EXPECT_FALSE(request);
}

TEST(ThirdPartyUtils, PacksVersions) {
    // Packs the parts as major times 1,000,000 plus minor times 1,000 plus patch, so 16.4.1
    // becomes 16,004,001. Missing parts count as 0 and spaces around the text are ignored.
    const std::pair<const char*, int> cases[] = {
        {"16", 16'000'000}, {" 15.2 ", 15'002'000}, {"16.4.1", 16'004'001}};
    for (auto [text, packed] : cases) EXPECT_EQ(ThirdPartyUtils::FormatIosVersion(text), packed);
    // Four parts, a part that is no number and an empty text are refused. So is 99999, whose
    // packed value would not fit in a 32-bit int.
    for (auto bad : {"1.2.3.4", "16.x", "", "99999"})
        EXPECT_THROW(ThirdPartyUtils::FormatIosVersion(bad), Failure) << bad;
}

}  // namespace
