#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <variant>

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
/// A member of a flat object: a whole number, another number, a text, or nothing for any other kind (true,
/// null, an array or an object, whose contents are passed over).
using FlatJsonValue = std::variant<std::monostate, std::int64_t, double, std::string>;
/// Reads one JSON object in a single pass and hands each member of its top level to `take`, in the order of
/// the text, without building the object: a member costs the same however many come before it. Raises an
/// exception that says what is wrong when the text is malformed, not an object or nested too deep.
void ReadFlatJsonObject(const std::string& text,
                        const std::function<void(std::string& key, FlatJsonValue value)>& take);
/// Reads the file's object so, and gives false when there is no file. A file longer than `limit` bytes fails
/// unread as too large, and a folder, device or pipe in its place fails at once (see `Files::Read`).
bool ReadFlatJsonFile(const std::string& path, std::size_t limit,
                      const std::function<void(std::string& key, FlatJsonValue value)>& take);
/// Replaces the file; a failure is logged and gives false.
bool WriteJsonFile(const std::string& path, const Json& value);

}  // namespace Platform
