#pragma once

#include <map>
#include <optional>
#include <string>

namespace Platform {

class LaterQueue;

/// The service that attaches the game's state to a crash report.
class CrashReports {
public:
    virtual ~CrashReports() = default;

    virtual void SetMetadata(const std::string& key, const std::optional<std::string>& text) = 0;
    /// Stores at once what is still waiting to be stored.
    virtual void Flush() {}
};

/// Keeps the metadata as one JSON object, written once for all the changes of a frame.
class LocalCrashReports : public CrashReports {
public:
    LocalCrashReports(std::string path, LaterQueue& later) : path(std::move(path)), later(later) {}

    void SetMetadata(const std::string& key, const std::optional<std::string>& text) override;
    void Flush() override;

private:
    std::string path;
    LaterQueue& later;
    std::map<std::string, std::optional<std::string>> metadata;
    bool changed = false;
};

}  // namespace Platform
