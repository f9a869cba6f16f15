/*
 * Ties one run of the game to its data folder and its services. Construction locks the folder,
 * opens the stores inside it, and makes the new host current. Living hosts form a chain through
 * previous, with current at its head, so an earlier host becomes current again when a later one
 * ends. Poll then drives the services, and Flush saves preferences and crash reports.
 */
#include "Platform/Host.h"

#include <stdexcept>
#include <utility>

#include "Platform/Files.h"
#include "Platform/Http.h"
#include "Platform/Log.h"
#include "Platform/Opener.h"
#include "Platform/Preferences.h"
#include "Platform/Services/Analytics.h"
#include "Platform/Services/CrashReports.h"
#include "Platform/Services/HouseAdverts.h"
#include "Platform/Services/Identity.h"
#include "Platform/Services/LaterQueue.h"
#include "Platform/Services/Notifications.h"
#include "Platform/Services/RemoteSettings.h"
#include "Platform/Vibrator.h"

namespace Platform {
namespace {

Host* current = nullptr;

// Join would return the bare name for an empty folder, which would put the player's files in the
// working directory, so that case is refused here.
std::string DataFile(const Device& device, std::string_view name) {
    if (device.dataFolder.empty()) throw std::invalid_argument("There is no folder for the player's files");
    return Files::Join(device.dataFolder, name);
}

}  // namespace

std::shared_ptr<const void> HoldDataFolder(const Device& device) {
    // No folder means nothing to lock. The Host constructor still fails in that case, at its first
    // call to DataFile.
    if (device.dataFolder.empty()) return nullptr;
    try {
        return Files::HoldFolder(device.dataFolder);
    } catch (const Files::FolderHeld&) {
        // FolderHeld derives from std::exception, so it has to be caught before the general
        // handler to keep its type.
        throw Files::FolderHeld(
            fmt::format("{} is already running with the folder {}", device.productName, device.dataFolder));
    } catch (const std::exception& failure) {
        // Without the lock a second game could share the folder, and the one that quits last would undo what
        // the other saved.
        throw Files::HoldRefused(fmt::format(
            "{} cannot start, as it cannot lock the folder {} against a second copy of itself. {}",
            device.productName, device.dataFolder, failure.what()));
    }
}

// Members are built in the order the class declares them: the hold comes before any store, and the
// queue before the services that keep a reference to it. Taking over current comes last, so an
// initializer that throws leaves the earlier host in place.
Host::Host(Device hostDevice, ServiceSettings hostSettings)
    : device(std::move(hostDevice)),
      folderHold(HoldDataFolder(device)),
      settings(std::move(hostSettings)),
      later(std::make_unique<LaterQueue>()),
      preferences(std::make_unique<Preferences>(DataFile(device, "prefs.json"))),
      http(MakeSystemHttp()),
      opener(std::make_unique<RecordingOpener>()),
      vibrator(MakeSystemVibrator()),
      remoteSettings(std::make_unique<RemoteSettings>(DataFile(device, "remote-settings.json"))),
      analytics(std::make_unique<LocalAnalytics>(DataFile(device, "analytics.jsonl"), *later)),
      crashReports(std::make_unique<LocalCrashReports>(DataFile(device, "crash-metadata.json"), *later)),
      notifications(std::make_unique<LocalNotifications>(DataFile(device, "notifications.json"))),
      advertisingIds(std::make_unique<LocalAdvertisingIds>()),
      social(std::make_unique<LocalSocial>(*later)),
      attribution(std::make_unique<LocalAttribution>()),
      adMediation(std::make_unique<HouseAdverts>(*later)),
      previous(std::exchange(current, this)) {
    remoteSettings->Fetch(*http, settings.remoteSettingsAddress);
}

// With hosts A, B and C begun in that order, ending B first walks from current to C's previous and
// points that at A, while C stays current.
Host::~Host() {
    Flush();
    // Hosts need not end in the order that they began.
    Host** link = &current;
    while (*link != this) link = &(*link)->previous;
    *link = previous;
}

Host& Host::Current() {
    if (!current) throw std::logic_error("The platform is used outside a run of the game");
    return *current;
}

void Host::Poll() {
    // The settings are fetched through http, so it is polled before them.
    http->Poll();
    remoteSettings->Poll();
    later->Deliver();
}

void Host::OnFocusGained() {
    remoteSettings->Reload();
    remoteSettings->Fetch(*http, settings.remoteSettingsAddress);
}

// Runs when the player leaves and again from the destructor, so one host may flush several times.
void Host::Flush() {
    preferences->Save();
    crashReports->Flush();
}

}  // namespace Platform
