#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "Platform/Files.h"

namespace Platform {

class Http;
struct HttpReply;

/// Numbers that can be tuned without a new build: a flat JSON object in a file, which a successful fetch
/// replaces. A file that is refused holds no values, and a fetched object that is refused changes nothing.
class RemoteSettings {
public:
    /// Hundreds of times what the tunables take. A longer file or fetched object is refused unread.
    static constexpr std::size_t largestFile = 1 << 20;

    /// Reads the file, if there is one. One that is malformed, longer than `largestFile`, nested deeper than
    /// JSON files of ours are, or not a regular file is refused with a warning that names it and the cause.
    explicit RemoteSettings(std::string path);

    /// The value of `key`; `fallback` when there is none, or when it is not a whole number.
    int GetInt(const std::string& key, int fallback) const;
    /// The value of `key`; `fallback` when there is none, or when it is not a number.
    float GetFloat(const std::string& key, float fallback) const;

    /// Calls `onUpdated` whenever fresh settings have arrived, until the returned id is unsubscribed.
    int Subscribe(std::function<void()> onUpdated);
    void Unsubscribe(int id);

    /// Reads the file again if it has changed since it was last read; subscribers then hear of it at the
    /// next `Poll`. A file left as it was is neither read nor reported again.
    void Reload();
    /// Asks `address` for fresh settings, unless it is empty or a request is already under way.
    void Fetch(Http& http, const std::string& address);
    /// Takes in a finished fetch and tells the subscribers. The host calls this once a frame.
    void Poll();

private:
    /// Holds nothing for a value that is not a number.
    using Values = std::unordered_map<std::string, std::optional<double>>;

    void ReadFile();
    static Values Parse(const std::string& text);
    void Accept(const HttpReply& reply);

    std::string path;
    Values values;
    /// The version of the file that `values` came from, or were refused from; nothing when there was none.
    std::optional<Files::Version> read;
    std::map<int, std::function<void()>> subscribers;
    int nextId = 0;
    std::shared_ptr<const HttpReply> request;
    std::string requestedFrom;
    bool fresh = false;
};

}  // namespace Platform
