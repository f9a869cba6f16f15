#pragma once

#include <string>
#include <string_view>

class Component;

/// All that localisation asks of the game around it.
namespace Quorvant::LocalisationOverrides {

/// The preferences store.
namespace SaveSystem {
int GetInt(std::string_view key, int fallback);
void SetInt(std::string_view key, int value);
std::string GetString(std::string_view key, std::string_view fallback);
void SetString(std::string_view key, std::string_view value);
void Save();
}  // namespace SaveSystem

/// The log. The path of the context's object follows the message.
namespace Debug {
void LogInfo(std::string_view message, const Component* context = nullptr);
void LogWarning(std::string_view message, const Component* context = nullptr);
void LogError(std::string_view message, const Component* context = nullptr);
/// Checks nothing in the game.
inline void Assert(bool /*condition*/, std::string_view /*message*/ = {}) {}
}  // namespace Debug

}  // namespace Quorvant::LocalisationOverrides
