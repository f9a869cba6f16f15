/*
 * Gathers crash metadata in memory and writes it whole to a JSON file from a posted flush, so that
 * several changes share one write.
 */
#include "Platform/Services/CrashReports.h"

#include "Platform/JsonFile.h"
#include "Platform/Services/LaterQueue.h"

namespace Platform {

void LocalCrashReports::SetMetadata(const std::string& key, const std::optional<std::string>& text) {
    if (const auto found = metadata.find(key); found != metadata.end() && found->second == text) return;
    metadata[key] = text;
    // Only the change that raises the flag posts a flush.
    if (!std::exchange(changed, true)) later.Post([this] { Flush(); });
}

void LocalCrashReports::Flush() {
    if (!std::exchange(changed, false)) return;
    Json stored = Json::object();
    for (const auto& [key, text] : metadata) stored[key] = text ? Json(*text) : Json();
    WriteJsonFile(path, stored);
}

}  // namespace Platform
