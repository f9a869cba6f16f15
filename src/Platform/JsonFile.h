#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

/// What the platform layer's own JSON files share. For its source files only.
namespace Platform {

using Json = nlohmann::ordered_json;

/// Compact text, or indented when `indent` is 0 or more. Bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& value, int indent = -1);
/// Deeper than any file of ours is nested. A deeper text is refused before a reader of it runs out of stack.
constexpr int deepestJson = 64;

/// The failure of a text nested deeper than `deepestJson`.
std::runtime_error TooDeep();
/// Parses a JSON object; raises an exception that says what else the text is, or that it is nested too deep.
Json ParseJsonObject(const std::string& text);
/// Replaces the file; a failure is logged and gives false.
bool WriteJsonFile(const std::string& path, const Json& value);

}  // namespace Platform
