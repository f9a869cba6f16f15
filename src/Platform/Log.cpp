/*
 * Passes each line to the current sink, or to standard error when there is none, and counts the
 * errors either way.
 */
#include "Platform/Log.h"

#include <cstdio>
#include <utility>

namespace Log {
namespace {

Sink currentSink;
int errorCount = 0;

}  // namespace

void Write(Level level, std::string_view line) {
    // Counted first, so that a sink that asks for `ErrorCount` finds this line included.
    if (level == Level::Error) ++errorCount;
    if (currentSink) return currentSink(level, line);
    const char* label = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
    std::fprintf(stderr, "[%s] %.*s\n", label, static_cast<int>(line.size()), line.data());
}

Sink SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

int ErrorCount() { return errorCount; }

}  // namespace Log
