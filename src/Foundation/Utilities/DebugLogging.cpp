/*
 * Prefixes error lines, and drops them for loggers that do not write to the console.
 */
#include "Foundation/Utilities/DebugLogging.h"

#include "Platform/Log.h"

DebugLogging::DebugLogging(DebugTypes debugType, std::string prefix)
    : debugType(debugType), prefix(std::move(prefix)) {
    // Adds a separating space unless there is one; an empty prefix stays empty.
    if (!this->prefix.empty() && !this->prefix.ends_with(' ')) this->prefix += ' ';
}

void DebugLogging::LogError(std::string_view message) const {
    if (debugType == DebugTypes::Console) ::Log::Error("{}{}", prefix, message);
}

void VaskUtils::Log(std::string_view message) { ::Log::Write(::Log::Level::Info, message); }
