#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files. A failure raises `std::system_error`, which names the path and carries the system's code.
namespace Platform::Files {

/// The file's bytes, or nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);
/// Writes beside the file, flushes and renames, so that a kill or a full disk leaves the previous file
/// whole. Missing folders are created.
void Replace(const std::string& path, std::string_view bytes);
/// Renames a damaged file to a free name ending in ".damaged" (".damaged2", ...) and returns that name.
std::string SetAside(const std::string& path);
bool Exists(const std::string& path);
/// Deletes the file; false when there was none.
bool Remove(const std::string& path);
/// `folder` and `name` with exactly one slash between them.
std::string Join(std::string_view folder, std::string_view name);

/// A new empty folder that is deleted, with what it holds, along with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return Join(path, name); }

private:
    std::string path;
};

}  // namespace Platform::Files
