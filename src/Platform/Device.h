#pragma once

#include <string>
#include <string_view>

namespace Platform {

enum class Kind { Desktop, Android, IOS };

std::string_view NameOf(Kind kind);

/// What the game is and what it runs on. The defaults describe a desktop set to English.
struct Device {
    /// The machine that the program is really running on, with the user's own data folder.
    static Device Detect();

    Kind kind = Kind::Desktop;
    /// The user's language: a two-letter code ("pt"), with the script for Chinese ("zh-Hans", "zh-Hant").
    std::string language = "en";
    /// Describes the system; on Android it holds the API level, as in "Android OS 10 / API-29 (build)".
    std::string operatingSystem = "Linux";
    std::string appId = "com.example.wendrig";
    std::string productName = "Wendrig To Draw";
    /// Where the player's files live. It is created as a run begins. On a desktop it is found from an
    /// absolute XDG_DATA_HOME, else from an absolute HOME, else it is empty and the game does not start.
    std::string dataFolder;
};

/// The `Device::language` of a locale's language and country ("zh", "TW").
std::string LanguageOfLocale(std::string_view language, std::string_view country);
/// The program's version, as "1.0.0".
std::string_view Version();
/// The nearest folder named "content" beside or above the executable; raises an exception without one.
std::string FindContentFolder();
/// Makes the data folder if it is missing; raises an exception that names it when the player's files cannot
/// be kept there, or that says how to give one when it is empty.
void PrepareDataFolder(const std::string& folder);

}  // namespace Platform
