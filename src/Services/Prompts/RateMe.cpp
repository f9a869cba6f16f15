/*
 * Finds the game's store id, then lets the rate popup be queued. InitRateMe must come first: it
 * moves `initState` from Uninitialised either straight to Ready or, through Initialising, to a
 * lookup over the network. SetReady is the one way into Ready and stores the id along with it.
 * ShowRateMe refuses in the other two states. An id found by lookup is kept in the preferences, so
 * later runs need no request.
 */
#include "Services/Prompts/RateMe.h"

#include <nlohmann/json.hpp>

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Platform/Host.h"
#include "Platform/Http.h"
#include "Platform/Log.h"
#include "Platform/Opener.h"
#include "Platform/Preferences.h"

REGISTER_COMPONENT(RateMe);

namespace {

using Platform::Host;

constexpr const char* appIDPlayerPrefsKey = "Rate_AppID";
constexpr float lookupRetrySeconds = 30;

/// What the game reads of a store lookup's reply.
namespace iTunesJSON {

struct Result {
    std::int64_t trackId = 0;
};
// This macro has no defaults, so a result without `trackId` throws, and TrackIdIn turns that into
// no id. The one for Rootobject fills in defaults, so a reply without `results` reads as an empty
// list.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Result, trackId)

struct Rootobject {
    int resultCount = 0;
    std::vector<Result> results;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Rootobject, resultCount, results)

}  // namespace iTunesJSON

/// The store id in the first result of a lookup's reply.
std::optional<std::string> TrackIdIn(const std::string& reply) try {
    const auto results = nlohmann::json::parse(reply).get<iTunesJSON::Rootobject>().results;
    if (results.empty()) return std::nullopt;
    return std::to_string(results.front().trackId);
} catch (const nlohmann::json::exception&) {
    // Covers text that is not JSON as well as values of the wrong type, so callers need handle
    // only the empty optional.
    return std::nullopt;
}

}  // namespace

void RateMe::Describe(Schema<RateMe>& schema) {
    schema.Field("urlType", &RateMe::urlType)
        .Field("appleGameID", &RateMe::appleGameID)
        .Operation("ShowRateMe", &RateMe::ShowRateMe, Caller::Code)
        .Operation("OpenAppStore", &RateMe::OpenAppStore);
}

void RateMe::InitRateMe() {
    // Repeated calls do nothing, so a second lookup cannot start beside the first.
    if (initState != InitStates::Uninitialised) return;
    const Platform::Device& device = Host::Current().device;
    // Off iOS the application's own id serves as the store id, so no lookup is needed.
    if (device.kind != Platform::Kind::IOS) return SetReady(device.appId);
    if (urlType == URLType::Manual) return SetReady(appleGameID);
    appID = device.appId;
    initState = InitStates::Initialising;
    // This component's own object is inactive except while the popup shows.
    PanelManager::Instance->StartRoutine(LookUpAppId(this));
}

bool RateMe::ShowRateMe() {
    if (initState == InitStates::Uninitialised)
        Log::Error("RateMe Panel Hasn't been Initialized, Call InitRateMe");
    if (initState == InitStates::Initialising) Log::Warning("RateMe Panel has not finished initializing!");
    // Uninitialised and Initialising have each logged their own line by now, and both are refused
    // here.
    if (initState != InitStates::Ready) return false;
    PanelManager::Instance->popupController->PopupOrQueue(
        {.messageLabelsID = LocIDs::RateUs_Enjoying,
         .confirmLabelsID = {LocIDs::Confirm_Yes},
         .popupId = PopupIDs::Rate,
         .messageSubstrings = {Host::Current().device.productName}});
    return true;
}

void RateMe::OpenAppStore() {
    Host::Current().opener->OpenAddress("market://details?id=" + Platform::EscapeForAddress(appID));
}

// Static, with the handle passed by value, so that the routine's own frame holds it across the
// waits while the panel manager runs it.
Routine RateMe::LookUpAppId(Handle<RateMe> self) {
    if (const std::string stored = Platform::Prefs().GetString(appIDPlayerPrefsKey); !stored.empty()) {
        co_return self->SetReady(stored);
    }
    Host& host = Host::Current();
    // The state stays at Initialising here, as it does for a reply without an id, so ShowRateMe
    // goes on returning false and InitRateMe does not start again.
    if (host.settings.storeLookupHost.empty()) co_return Log::Warning("No host is set for the store lookup");
    const std::string address =
        host.settings.storeLookupHost + "/lookup?bundleId=" + Platform::EscapeForAddress(host.device.appId);
    std::shared_ptr<const Platform::HttpReply> reply;
    // Only a failed request is repeated, after a pause of 30 seconds and with no limit on
    // attempts. A reply that arrives ends the loop, whatever it holds.
    while (true) {
        reply = host.http->Get(address);
        while (!reply->done) co_await OneFrame();
        if (reply->error.empty()) break;
        Log::Warning("The store lookup failed, and will be tried again: {}", reply->error);
        co_await Seconds(lookupRetrySeconds);
    }

    const auto id = TrackIdIn(reply->text);
    if (!id) co_return Log::Error("The store lookup's reply holds no id for {}", host.device.appId);
    Log::Info("APPid = {}", *id);
    // Stored only once an id has been read, so a bad reply is not remembered and the next run asks
    // again.
    Platform::Prefs().SetString(appIDPlayerPrefsKey, *id);
    self->SetReady(*id);
}

void RateMe::SetReady(std::string id) {
    appID = std::move(id);
    initState = InitStates::Ready;
}
