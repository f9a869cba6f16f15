#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class LaterQueue;

/// The service that counts what players do.
class Analytics {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t> value;
    };
    static constexpr const char* appOpenEvent = "app_open";

    virtual ~Analytics() = default;

    /// Finds out whether the service can run here, and answers on a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

std::string_view NameOf(Analytics::DependencyStatus status);

/// Keeps events in a file, one JSON object a line, each added to its end without waiting on the disk. Once
/// the file passes its bound, it is written afresh with the newest events that fill half of it. The first
/// event of a run writes it afresh as well when a kill tore its last line, which is dropped along with any
/// other line that is not a JSON object.
class LocalAnalytics : public Analytics {
public:
    static constexpr size_t maxBytes = 256 * 1024;

    LocalAnalytics(std::string path, LaterQueue& later) : path(std::move(path)), later(later) {}

    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    void Tidy();
    /// Writes the file afresh with its newest whole events that fit in `budget` bytes.
    void Rewrite(size_t budget);

    std::string path;
    LaterQueue& later;
    bool collecting = true;
    bool tidied = false;
};

}  // namespace Platform
