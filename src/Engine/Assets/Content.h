#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Node;

/// The files under content/. A resource path is relative to that folder and has no extension.
namespace Content {

/// Where files are looked for; an earlier folder hides a later one's file of the same name.
void SetFolders(std::vector<std::string> folders);

/// The file's full name, if it exists. `extension` includes its dot. A path never leaves the folders.
std::optional<std::string> Locate(std::string_view path, std::string_view extension);
/// The file's bytes. Fails when it is missing or unreadable.
std::string ReadFile(std::string_view path, std::string_view extension);
/// The YAML file at the path, parsed once per run.
const Node& Document(std::string_view path);
/// The resource paths of all files with that extension below the folder ("" for all), sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Drops the assets and templates that nothing refers to any more.
void UnloadUnused();

}  // namespace Content
