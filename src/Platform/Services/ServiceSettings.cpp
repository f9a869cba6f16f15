/*
 * Loads the service settings strictly: a missing file, an unknown key or a value that is not a
 * text ends the load with an exception. A field that the file leaves out stays empty.
 */
#include "Platform/Services/ServiceSettings.h"

#include <fmt/core.h>

#include "Platform/Files.h"
#include "Platform/JsonFile.h"

namespace Platform {

// The handler belongs to the whole function, so a failure at any step gets the path put before its
// cause.
ServiceSettings ServiceSettings::Load(const std::string& path) try {
    ServiceSettings settings;
    // Ties each JSON key to the member it fills; a new setting needs a line here, or its key is
    // refused as unknown.
    const std::map<std::string, std::string*> fields = {
        {"remoteSettingsAddress", &settings.remoteSettingsAddress},
        {"spreadsheetHost", &settings.spreadsheetHost},
        {"storeLookupHost", &settings.storeLookupHost},
        {"attributionClickHost", &settings.attributionClickHost},
        {"webStoreAddress", &settings.webStoreAddress},
        {"attributionAppToken", &settings.attributionAppToken},
        {"attributionClickToken", &settings.attributionClickToken},
        {"adMediationSdkKey", &settings.adMediationSdkKey},
        {"androidRewardedAdUnitID", &settings.androidRewardedAdUnitID},
        {"iosRewardedAdUnitID", &settings.iosRewardedAdUnitID},
    };
    const auto text = Files::Read(path);
    if (!text) throw std::runtime_error("there is no such file");
    const Json stored = ParseJsonObject(*text);
    for (const auto& [key, value] : stored.items()) {
        if (!fields.contains(key)) throw std::runtime_error(fmt::format("unknown setting '{}'", key));
        if (!value.is_string()) throw std::runtime_error(fmt::format("'{}' must be a text", key));
        *fields.at(key) = value;
    }
    return settings;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
}

}  // namespace Platform
