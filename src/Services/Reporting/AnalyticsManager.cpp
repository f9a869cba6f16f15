/*
 * Sends level, pen-unlock and advert events to the analytics service, each with a line in the log.
 * Game code calls the actions of the shared instance, and waking points those actions at the
 * senders below. The senders keep no state: they combine their arguments with what Game reports at
 * that moment.
 */
#include "Services/Reporting/AnalyticsManager.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Runtime/Scenes.h"
#include "Foundation/Localisation/LocIDs.h"
#include "Game/Game.h"
#include "Game/SaveData/ProfileRecords.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Platform/Host.h"
#include "Platform/Log.h"
#include "Platform/Services/Analytics.h"

REGISTER_COMPONENT(AnalyticsManager);

namespace {

using Tandrel::Game;

Platform::Analytics& Service() { return *Platform::Host::Current().analytics; }

// Only `progress` comes from the caller. Stars, season, level and totals are read during the call,
// so whether a round's result is counted depends on whether Game was updated before it.
void SendLevel(const std::string& progress) {
    Log::Info("Analytic Level | {} ", progress);
    Service().LogEvent("levelEvent", {{"progress", progress},
                                      {"stars", Game::Inst->CurrentStars()},
                                      {"season", Game::CurrentSeasonIndex()},
                                      {"level", Game::Inst->CurrentLevelIndex()},
                                      {"totalStars", Game::TotalStars()},
                                      {"totalCoins", Game::TotalCoins()}});
}

// The number of adverts required comes from the pencil, and the number watched from the player's
// record.
void SendPenUnlock(const std::string& unlockType, const Tandrel::PenData& record, const Pencil& pencil) {
    Log::Info("Analytic PenUnlock | {} ", unlockType);
    Service().LogEvent("penUnlockEvent", {{"pen", NameOf(record.pen)},
                                          {"unlocked", record.unlocked ? "True" : "False"},
                                          {"unlockType", unlockType},
                                          {"adWatchRequired", pencil.adCost},
                                          {"adWatchViewed", record.adsWatched}});
}

void SendAdPlayed(const std::string& adType, const std::string& reason) {
    Log::Info("Analytic AdPlayed | adType : {}. adReason : {}", adType, reason);
    Service().LogEvent("adEvent", {{"adType", adType}, {"adReason", reason}});
}

}  // namespace

void AnalyticsManager::OnWake() {
    // A second copy, such as one in a scene loaded later, removes itself before it can replace the
    // instance or bind its actions.
    if (Instance) return Owner().Destroy();
    Instance = this;
    Scenes::KeepAcrossLoads(Owner());
    OnLevel = SendLevel;
    OnPenUnlock = SendPenUnlock;
    OnAdPlayed = SendAdPlayed;
}
