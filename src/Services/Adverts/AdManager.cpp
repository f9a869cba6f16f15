/*
 * Runs the mediation service's rewarded adverts as a cycle of load, show and reload. Nothing is
 * requested until OnAdSdkInitialized has registered the event handler and asked for the first
 * advert. From then on the service reports through OnRewardedAdEvent, which passes each kind of
 * event to its own method. ShowRewardedAd stores the reward action and the reason in members,
 * where the later events find them.
 */
#include "Services/Adverts/AdManager.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Runtime/Scenes.h"
#include "Game/Game.h"
#include "Game/Settings.h"
#include "Platform/Host.h"
#include "Platform/Services/AdMediation.h"
#include "Services/Reporting/AnalyticsManager.h"

REGISTER_COMPONENT(AdManager);

namespace {

constexpr int maxRetryDoublings = 6;
constexpr float audioDelay = 0.2f;

Platform::AdMediation& Sdk() { return *Platform::Host::Current().adMediation; }

}  // namespace

void AdManager::ShowRewardedAd(std::string rewardReason, Action onComplete, const std::string& owedRecord) {
    if (!sdkInit) return;
    // With no advert ready, the request only starts a load. `onComplete` is dropped, not kept for
    // when the load finishes.
    if (!Sdk().IsRewardedAdReady(RewardedAdUnitId())) return LoadRewardedAd();
    // Noted before the advert starts, so that the record is already there if the game ends while
    // it plays.
    if (Tandrel::Game::IsSaveDataValid()) Tandrel::Game::SetAdvertRewardOwed(owedRecord);
    lastAdReason = std::move(rewardReason);
    Sdk().ShowRewardedAd(RewardedAdUnitId());
    onAdRewardedSuccessful = std::move(onComplete);
}

void AdManager::LoadRewardedAd() { Sdk().LoadRewardedAd(RewardedAdUnitId()); }

void AdManager::OnAdSdkInitialized() {
    sdkInit = true;
    // The handler holds a handle and tests it, so an event that arrives after this component has
    // gone is ignored.
    Sdk().onRewardedEvent = [self = Handle(this)](const Platform::AdEvent& event) {
        if (self) self->OnRewardedAdEvent(event);
    };
    LoadRewardedAd();
}

const std::string& AdManager::RewardedAdUnitId() {
    const Platform::Host& host = Platform::Host::Current();
    // Every platform other than iOS takes the Android unit, desktop included.
    return host.device.kind == Platform::Kind::IOS ? host.settings.iosRewardedAdUnitID
                                                   : host.settings.androidRewardedAdUnitID;
}

void AdManager::OnWake() {
    // Only the first copy becomes `Instance` and is kept across scene loads. A later one stops
    // here.
    if (Instance) return;
    Instance = this;
    Scenes::KeepAcrossLoads(Owner());
}

void AdManager::OnRewardedAdEvent(const Platform::AdEvent& event) {
    switch (event.kind) {
        using enum Platform::AdEvent::Kind;
        case Loaded: return OnRewardedAdLoadedEvent();
        case LoadFailed: return OnRewardedAdLoadFailedEvent();
        case Displayed: return OnRewardedAdDisplayedEvent();
        case FailedToDisplay: return OnRewardedAdFailedToDisplayEvent();
        case Hidden: return OnRewardedAdHiddenEvent();
        case ReceivedReward: return OnRewardedAdReceivedRewardEvent();
        case Clicked: return OnRewardedAdClickedEvent();
        case RevenuePaid: return OnRewardedAdRevenuePaidEvent();
    }
}

void AdManager::OnRewardedAdLoadedEvent() { currentRewardAdRetryAttempts = 0; }

void AdManager::OnRewardedAdLoadFailedEvent() {
    // The wait doubles with each failure in a row: 2 seconds after the first, 4 after the second,
    // and 64 from the sixth on. The cap also keeps the shift within an int while the counter goes
    // on rising. A successful load resets the counter.
    StartRoutine(LoadAfter(1 << std::min(++currentRewardAdRetryAttempts, maxRetryDoublings)));
}

void AdManager::OnRewardedAdDisplayedEvent() {
    StartRoutine(SetAudio(false));
    AnalyticsManager::Instance->OnAdPlayed("RewardedAd", lastAdReason);
}

void AdManager::OnRewardedAdFailedToDisplayEvent() { LoadRewardedAd(); }

void AdManager::OnRewardedAdHiddenEvent() {
    LoadRewardedAd();
    StartRoutine(SetAudio(true));
}

void AdManager::OnRewardedAdReceivedRewardEvent() {
    // Emptied first, so that a reward that fails half way cannot be given again. It is no longer owed either,
    // in the save that the reward makes.
    const Action reward = std::exchange(onAdRewardedSuccessful, nullptr);
    if (Tandrel::Game::IsSaveDataValid()) Tandrel::Game::SetAdvertRewardOwed({});
    if (reward) reward();
}

Routine AdManager::LoadAfter(float seconds) {
    co_await Seconds(seconds);
    LoadRewardedAd();
}

Routine AdManager::SetAudio(bool audioActive) {
    co_await Seconds(audioDelay);
    using Tandrel::Settings;
    // Muting ignores the settings. Unmuting skips a channel that the settings report as muted, and
    // the two channels are judged separately.
    if (!audioActive || !Settings::SoundMuted()) Settings::Inst->SetSoundMute(!audioActive);
    if (!audioActive || !Settings::MusicMuted()) Settings::Inst->SetMusicMute(!audioActive);
}
