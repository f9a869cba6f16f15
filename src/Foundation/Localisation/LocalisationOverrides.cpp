/*
 * Carries localisation's saved settings and log messages to the platform layer. The SaveSystem
 * functions forward to Platform::Prefs and the Debug functions go through Write to the log, so the
 * other localisation code need not call either service itself.
 */
#include "Foundation/Localisation/LocalisationOverrides.h"

#include "Engine/Scene/Component.h"
#include "Platform/Host.h"
#include "Platform/Log.h"
#include "Platform/Preferences.h"

namespace Quorvant::LocalisationOverrides {
namespace {

// The context may be null. "No text" about an object at Menu/Play is logged as "No text
// (Menu/Play)", and without a context as it stands.
void Write(Log::Level level, std::string_view message, const Component* context) {
    Log::Write(level,
               context ? fmt::format("{} ({})", message, context->Owner().Path()) : std::string(message));
}

}  // namespace

int SaveSystem::GetInt(std::string_view key, int fallback) { return Platform::Prefs().GetInt(key, fallback); }
void SaveSystem::SetInt(std::string_view key, int value) { Platform::Prefs().SetInt(key, value); }
std::string SaveSystem::GetString(std::string_view key, std::string_view fallback) {
    return Platform::Prefs().GetString(key, fallback);
}
void SaveSystem::SetString(std::string_view key, std::string_view value) {
    Platform::Prefs().SetString(key, value);
}
// Separate from the setters, so several values can share one save.
void SaveSystem::Save() { Platform::Prefs().Save(); }

void Debug::LogInfo(std::string_view message, const Component* context) {
    Write(Log::Level::Info, message, context);
}
void Debug::LogWarning(std::string_view message, const Component* context) {
    Write(Log::Level::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Component* context) {
    Write(Log::Level::Error, message, context);
}

}  // namespace Quorvant::LocalisationOverrides
