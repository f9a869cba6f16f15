/*
 * Works out what the program runs on and where its files live. Detect fills a Device from SDL and
 * the environment, and keeps the default language when no locale is reported. Outside Android and
 * Apple systems, finding the data folder only computes a path. PrepareDataFolder creates it as a
 * separate step, and that is also where an empty path becomes an error.
 */
#include "Platform/Device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// SDL allocates these results for the caller, who must release them with SDL_free. A null result
// gives an empty pointer, so callers test it before use.
template <class T>
std::unique_ptr<T, void (*)(void*)> Owned(T* fromSdl) {
    return {fromSdl, SDL_free};
}

/// The variable's value when it names a folder from the root; a relative or empty one is ignored.
std::optional<fs::path> AbsoluteFolder(const char* variable) {
    const char* value = SDL_getenv(variable);
    if (!value || *value != '/') return std::nullopt;
    return fs::path(value);
}

std::string UserDataFolder() {
#if !defined(__ANDROID__) && !defined(__APPLE__)
    // SDL would create the folder, even for a run that is then given another one.
    if (const auto data = AbsoluteFolder("XDG_DATA_HOME")) return *data / "wendrig";
    if (const auto home = AbsoluteFolder("HOME")) return *home / ".local/share/wendrig";
    return "";
#else
    const auto folder = Owned(SDL_GetPrefPath("", "wendrig"));
    return folder ? folder.get() : "";
#endif
}

}  // namespace

std::string_view NameOf(Kind kind) {
    return kind == Kind::Android ? "Android" : kind == Kind::IOS ? "IOS" : "Desktop";
}

Device Device::Detect() {
    Device device;
    device.operatingSystem = SDL_GetPlatform();
#if defined(__ANDROID__)
    device.kind = Kind::Android;
    device.operatingSystem = fmt::format("Android OS / API-{}", SDL_GetAndroidSDKVersion());
#elif defined(__IPHONEOS__)
    device.kind = Kind::IOS;
#endif
    // The list ends with an entry whose language is null, so the second test covers an empty list.
    // The country may be null too.
    if (const auto locale = Owned(SDL_GetPreferredLocales()); locale && locale->language) {
        device.language = LanguageOfLocale(locale->language, locale->country ? locale->country : "");
    }
    device.dataFolder = UserDataFolder();
    return device;
}

std::string LanguageOfLocale(std::string_view language, std::string_view country) {
    if (language != "zh" || country.empty()) return std::string(language);
    // "zh" with "HK" gives "zh-Hant" and "zh" with "CN" gives "zh-Hans", while "pt" with "BR" has
    // already returned as "pt".
    return country == "TW" || country == "HK" || country == "MO" ? "zh-Hant" : "zh-Hans";
}

std::string_view Version() { return WENDRIG_VERSION; }

std::string FindContentFolder() {
    const auto base = Owned(SDL_GetBasePath());
    const fs::path start = base ? fs::path(base.get()) : fs::current_path();
    // The root is its own parent, which ends the loop.
    for (fs::path folder = start; folder != folder.parent_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "content")) return folder / "content";
    }
    throw std::runtime_error(fmt::format("There is no content folder in or above {}", start.string()));
}

void PrepareDataFolder(const std::string& folder) {
    if (folder.empty())
        throw std::runtime_error(
            "There is no folder for the player's files: set HOME to the user's home folder, or give one with "
            "--data-dir");
    std::error_code error;
    fs::create_directories(folder, error);
    // The last test keeps the system's own cause when the check itself fails.
    if (!error && !fs::is_directory(folder, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    // A folder that already existed may be read-only. Creating files in it takes both write and
    // search permission.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0)
        error = std::error_code(errno, std::generic_category());
    if (error)
        throw std::runtime_error(
            fmt::format("The player's files cannot be kept in '{}': {}", folder, error.message()));
}

}  // namespace Platform
