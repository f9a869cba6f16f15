#include "Game/Store.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Binding/EnableSwitch.h"
#include "Foundation/UI/Binding/TimeField.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Services/RemoteSync.h"

using Tandrel::Game;

namespace {

constexpr std::string_view startKey = "CoinBoostStartDateTime";

}  // namespace

REGISTER_COMPONENT(Store);

void Store::OnWake() {
    Inst = this;
    *EnableSwitch::coinBoostActiveHook = [] { return Inst && Inst->CoinBoostActive(); };
}

void Store::ReadProfile() {
    if (!Game::IsSaveDataValid()) return;
    EnableSwitch::UpdateUiElement(EnableSwitch::DataField::UnlimitedHints, true);
    cachedCoinBoostStartTime = CoinBoostStartTime();
}

void Store::OnFrame() {
    if (!Game::IsSaveDataValid()) return;
    const bool active = CoinBoostActive();
    EnableSwitch::UpdateUiElement(EnableSwitch::DataField::CoinBoostActive, active);
    if (active) TimeField::UpdateUiElement(TimeField::DataField::CoinBoostTimer, CoinBoostRemaining());
}

DateTime Store::CoinBoostStartTime() const {
    return TimeUtils::ParseDateTime(Game::Data().ReadKeyedString(startKey));
}

void Store::SetCoinBoostStartTime(DateTime start) {
    Game::Data().WriteKeyedString(startKey, TimeUtils::SerialiseDateTime(start));
    cachedCoinBoostStartTime = start;
}

TimeSpan Store::CoinBoostRemaining() const {
    // A start still to come, from a clock put back or a bad value, has not begun: counted from now, it would
    // run for longer than a boost lasts.
    if (cachedCoinBoostStartTime == TimeUtils::DEFAULT || cachedCoinBoostStartTime > TimeUtils::Now())
        return {};
    return cachedCoinBoostStartTime + TimeSpan::FromHours(RemoteSync::CoinBoostDurationHrs()) -
           TimeUtils::Now();
}
