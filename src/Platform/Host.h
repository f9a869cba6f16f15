#pragma once

#include <memory>

#include "Platform/Device.h"
#include "Platform/Services/ServiceSettings.h"

namespace Platform {

class AdMediation;
class AdvertisingIds;
class Analytics;
class Attribution;
class CrashReports;
class Http;
class LaterQueue;
class Notifications;
class Opener;
class Preferences;
class RemoteSettings;
class Social;
class Vibrator;

/// Holds the device's data folder against other processes while the result lives. A second game on the same
/// folder raises `Files::FolderHeld` with a message for the player, and a folder that cannot be held raises
/// `Files::HoldRefused` with one that names the lock's file and the cause: no game runs without the hold.
std::shared_ptr<const void> HoldDataFolder(const Device& device);

/// The machine and the outside services, as one run of the game sees them. It starts out with the local
/// back ends and an opener that only records; assign others before the scene loads.
class Host {
public:
    /// Becomes the current host for as long as it lives. Raises `Files::FolderHeld` when another process
    /// holds the data folder, and `Files::HoldRefused` when it cannot be held.
    explicit Host(Device device, ServiceSettings settings = {});
    /// Writes what is still unsaved.
    ~Host();

    /// Raises an exception when there is none.
    static Host& Current();

    /// Delivers the services' answers. The engine calls this as each frame begins.
    void Poll();
    /// The player is back.
    void OnFocusGained();
    /// The player has left and may never return: writes what is unsaved.
    void Flush();

    Device device;
    /// Taken before any of the player's files is read.
    const std::shared_ptr<const void> folderHold;
    ServiceSettings settings;
    const std::unique_ptr<LaterQueue> later;
    const std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Http> http;
    std::unique_ptr<Opener> opener;
    std::unique_ptr<Vibrator> vibrator;
    std::unique_ptr<RemoteSettings> remoteSettings;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<CrashReports> crashReports;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<AdvertisingIds> advertisingIds;
    std::unique_ptr<Social> social;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<AdMediation> adMediation;

private:
    Host* previous;
};

/// The current host's preferences store.
inline Preferences& Prefs() { return *Host::Current().preferences; }

}  // namespace Platform
