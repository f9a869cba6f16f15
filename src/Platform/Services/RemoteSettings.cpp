/*
 * Serves tunable numbers from a map that is filled from a JSON file or from a fetched reply.
 * `Reload` reads a changed file at once, while `Fetch` only starts a request, whose reply `Poll`
 * takes in later. Either way `fresh` is raised, and subscribers are called from `Poll` alone.
 */
#include "Platform/Services/RemoteSettings.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <system_error>

#include "Platform/Files.h"
#include "Platform/Http.h"
#include "Platform/JsonFile.h"
#include "Platform/Log.h"

namespace Platform {
namespace {

/// Why a text or a file is refused.
std::string Cause(const std::exception& failure) {
    const auto* error = dynamic_cast<const std::system_error*>(&failure);
    // `Accept` raises this code for a reply that is too long. The limit of 1048576 bytes, shifted
    // by 20, prints as 1 MB.
    if (error && error->code() == std::errc::file_too_large)
        return fmt::format("it is larger than {} MB", RemoteSettings::largestFile >> 20);
    return failure.what();
}

}  // namespace

RemoteSettings::RemoteSettings(std::string path) : path(std::move(path)) {
    // Taken before the reading, so a file replaced in between still differs from it and is read by
    // the next `Reload`.
    read = Files::VersionOf(this->path);
    ReadFile();
}

int RemoteSettings::GetInt(const std::string& key, int fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    const auto& value = found->second;
    // 3.0 passes and 2.5 does not. The range test comes before the cast, which is undefined for a
    // number that does not fit.
    if (value && *value == std::trunc(*value) && std::abs(*value) <= INT_MAX) return static_cast<int>(*value);
    Log::Warning("The remote setting '{}' is not a whole number, and is ignored", key);
    return fallback;
}

float RemoteSettings::GetFloat(const std::string& key, float fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    // A double such as 1e39 is beyond a float, and casting it would be undefined.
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
    // A file replaced whole or written in place has another version; the same one would only be read, or
    // refused, again.
    const auto version = Files::VersionOf(path);
    if (version == read) return;
    read = version;
    ReadFile();
    fresh = true;
}

void RemoteSettings::Fetch(Http& http, const std::string& address) {
    if (address.empty() || request) return;
    request = http.Get(address);
    requestedFrom = address;
}

void RemoteSettings::Poll() {
    // The request is cleared before the reply is handled, and the exchanged pointer keeps the
    // reply alive until `Accept` returns.
    if (request && request->done) Accept(*std::exchange(request, nullptr));
    // Lowered before the calls, so a `Reload` made by a subscriber is announced at the next
    // `Poll`.
    if (!std::exchange(fresh, false)) return;
    // The loop runs over a copy, so callbacks may subscribe and unsubscribe; the lookup skips one
    // that an earlier callback removed.
    for (const auto& [id, onUpdated] : decltype(subscribers)(subscribers)) {
        if (subscribers.contains(id)) onUpdated();
    }
}

void RemoteSettings::ReadFile() {
    values.clear();
    try {
        if (const auto text = Files::Read(path, largestFile)) values = Parse(*text);
    } catch (const std::exception& failure) {
        Log::Warning("The remote settings in {} are refused, and the authored values stay: {}", path,
                     Cause(failure));
    }
}

RemoteSettings::Values RemoteSettings::Parse(const std::string& text) {
    Values parsed;
    ReadFlatJsonObject(text, [&](std::string& key, FlatJsonValue value) {
        std::optional<double> number;
        if (const auto* whole = std::get_if<std::int64_t>(&value)) number = static_cast<double>(*whole);
        if (const auto* other = std::get_if<double>(&value)) number = *other;
        // A value that is not a number is kept as empty, so that the getters can warn of it. For a
        // repeated key the last value stays.
        parsed.insert_or_assign(std::move(key), number);
    });
    return parsed;
}

void RemoteSettings::Accept(const HttpReply& reply) {
    if (!reply.error.empty())
        return Log::Warning("The remote settings could not be fetched from {}: {}", requestedFrom,
                            reply.error);
    try {
        if (reply.text.size() > largestFile) throw std::system_error(EFBIG, std::generic_category());
        values = Parse(reply.text);
    } catch (const std::exception& failure) {
        return Log::Warning("The remote settings fetched from {} are refused, and nothing changes: {}",
                            requestedFrom, Cause(failure));
    }
    // Raised before the file is written, since the new values hold even if they cannot be kept.
    fresh = true;
    try {
        Files::Replace(path, reply.text);
        // Remembered so that `Reload` does not take our own write for a change.
        read = Files::VersionOf(path);
    } catch (const std::exception& failure) {
        Log::Warning("The fetched remote settings could not be kept: {}", failure.what());
    }
}

}  // namespace Platform
