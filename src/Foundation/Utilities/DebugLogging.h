#pragma once

#include <string>
#include <string_view>

/// A logger that puts a prefix before its lines. A shipped game lets only errors through.
class DebugLogging {
public:
    enum class DebugTypes { None, Console, OnScreen };

    explicit DebugLogging(DebugTypes debugType, std::string prefix = {});

    void Log(std::string_view) const {}
    void LogWarning(std::string_view) const {}
    /// Reaches the log only for `Console`.
    void LogError(std::string_view message) const;

private:
    DebugTypes debugType;
    std::string prefix;
};

namespace VaskUtils {

/// Writes an info line to the log.
void Log(std::string_view message);

}  // namespace VaskUtils
