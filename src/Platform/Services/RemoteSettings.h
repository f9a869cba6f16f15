#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

class Http;
struct HttpReply;

/// Numbers that can be tuned without a new build: a flat JSON object in a file, which a successful fetch
/// replaces. A file that is malformed holds no values.
class RemoteSettings {
public:
    /// Reads the file, if there is one.
    explicit RemoteSettings(std::string path);

    /// The value of `key`; `fallback` when there is none, or when it is not a whole number.
    int GetInt(const std::string& key, int fallback) const;
    /// The value of `key`; `fallback` when there is none, or when it is not a number.
    float GetFloat(const std::string& key, float fallback) const;

    /// Calls `onUpdated` whenever fresh settings have arrived, until the returned id is unsubscribed.
    int Subscribe(std::function<void()> onUpdated);
    void Unsubscribe(int id);

    /// Reads the file again; subscribers hear of it at the next `Poll`.
    void Reload();
    /// Asks `address` for fresh settings, unless it is empty or a request is already under way.
    void Fetch(Http& http, const std::string& address);
    /// Takes in a finished fetch and tells the subscribers. The host calls this once a frame.
    void Poll();

private:
    void ReadFile();
    void Parse(const std::string& text);
    void Accept(const HttpReply& reply);

    std::string path;
    /// Holds nothing for a value that is not a number.
    std::map<std::string, std::optional<double>> values;
    std::map<int, std::function<void()>> subscribers;
    int nextId = 0;
    std::shared_ptr<const HttpReply> request;
    bool fresh = false;
};

}  // namespace Platform
