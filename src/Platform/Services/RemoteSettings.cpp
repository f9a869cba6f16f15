#include "Platform/Services/RemoteSettings.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "Platform/Files.h"
#include "Platform/Http.h"
#include "Platform/JsonFile.h"
#include "Platform/Log.h"

namespace Platform {

RemoteSettings::RemoteSettings(std::string path) : path(std::move(path)) { ReadFile(); }

int RemoteSettings::GetInt(const std::string& key, int fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    const auto& value = found->second;
    if (value && *value == std::trunc(*value) && std::abs(*value) <= INT_MAX) return static_cast<int>(*value);
    Log::Warning("The remote setting '{}' is not a whole number, and is ignored", key);
    return fallback;
}

float RemoteSettings::GetFloat(const std::string& key, float fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const auto& value = found->second; value && std::abs(*value) <= FLT_MAX)
        return static_cast<float>(*value);
    Log::Warning("The remote setting '{}' is not a number, and is ignored", key);
    return fallback;
}

int RemoteSettings::Subscribe(std::function<void()> onUpdated) {
    subscribers.emplace(++nextId, std::move(onUpdated));
    return nextId;
}

void RemoteSettings::Unsubscribe(int id) { subscribers.erase(id); }

void RemoteSettings::Reload() {
    ReadFile();
    fresh = true;
}

void RemoteSettings::Fetch(Http& http, const std::string& address) {
    if (!address.empty() && !request) request = http.Get(address);
}

void RemoteSettings::Poll() {
    if (request && request->done) Accept(*std::exchange(request, nullptr));
    if (!std::exchange(fresh, false)) return;
    for (const auto& [id, onUpdated] : decltype(subscribers)(subscribers)) {
        if (subscribers.contains(id)) onUpdated();
    }
}

void RemoteSettings::ReadFile() {
    values.clear();
    try {
        if (const auto text = Files::Read(path)) Parse(*text);
    } catch (const std::exception& error) {
        Log::Warning("The remote settings in {} are ignored: {}", path, error.what());
    }
}

void RemoteSettings::Parse(const std::string& text) {
    const Json object = ParseJsonObject(text);
    values.clear();
    for (const auto& [key, value] : object.items()) {
        values[key] = value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
    }
}

void RemoteSettings::Accept(const HttpReply& reply) {
    if (!reply.error.empty())
        return Log::Warning("The remote settings could not be fetched: {}", reply.error);
    try {
        Parse(reply.text);
        fresh = true;
        Files::Replace(path, reply.text);
    } catch (const std::exception& error) {
        Log::Warning("The fetched remote settings could not be kept: {}", error.what());
    }
}

}  // namespace Platform
