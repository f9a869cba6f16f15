/*
 * Plays the part of an advert network with a local card. Loading, showing and closing move a unit
 * id into `loadedUnit`, on to `shownUnit` and out again, and the outcome is reported through the
 * queue, after the call has returned.
 */
#include "Platform/Services/HouseAdverts.h"

#include "Platform/Services/LaterQueue.h"

namespace Platform {

using enum AdEvent::Kind;

void HouseAdverts::Initialise(const std::string&, bool, std::function<void()> onReady) {
    later.Post(std::move(onReady));
}

bool HouseAdverts::IsRewardedAdReady(const std::string& unitId) const {
    return loadedUnit == unitId && !shownUnit;
}

void HouseAdverts::LoadRewardedAd(const std::string& unitId) {
    // Posted ahead of the report, so the unit is ready when the listener hears that it is loaded.
    later.Post([this, unitId] { loadedUnit = unitId; });
    Report({Loaded, unitId});
}

void HouseAdverts::ShowRewardedAd(const std::string& unitId) {
    if (!IsRewardedAdReady(unitId)) return Report({FailedToDisplay, unitId, "no advert is loaded"});
    loadedUnit.reset();
    if (!presenter || !presenter()) return Report({FailedToDisplay, unitId, "there is nowhere to show it"});
    shownUnit = unitId;
    Report({Displayed, unitId});
}

void HouseAdverts::Close(bool rewardEarned) {
    if (!shownUnit) return;
    if (rewardEarned) Report({ReceivedReward, *shownUnit});
    Report({Hidden, *shownUnit});
    shownUnit.reset();
}

void HouseAdverts::Report(AdEvent event) {
    later.Post([this, event = std::move(event)] {
        if (onRewardedEvent) onRewardedEvent(event);
    });
}

}  // namespace Platform
