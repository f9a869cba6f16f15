#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The program's log. Lines go to standard error unless a sink takes them.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
/// Sends every later line to `sink` (empty: standard error) and returns the sink that it replaces.
Sink SetSink(Sink sink);
/// Error lines written since the program started.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
