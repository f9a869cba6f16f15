#pragma once

#include <string>

namespace Platform {

/// The addresses, keys and ids of the outside services. No request goes to an address that is empty.
struct ServiceSettings {
    /// Reads a JSON object with the fields below. Raises an exception that names the file and the fault.
    static ServiceSettings Load(const std::string& path);

    std::string remoteSettingsAddress;
    /// Scheme and host, with no slash at the end.
    std::string spreadsheetHost;
    std::string storeLookupHost;
    std::string attributionClickHost;
    /// The game's page in the web store, less the application's identifier at its end.
    std::string webStoreAddress;

    std::string attributionAppToken;
    std::string attributionClickToken;
    std::string adMediationSdkKey;
    std::string androidRewardedAdUnitID;
    std::string iosRewardedAdUnitID;
};

}  // namespace Platform
