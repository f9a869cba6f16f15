#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole files. A failure raises `std::system_error`, which names the path and carries the system's code.
namespace Platform::Files {

/// The file's bytes, or nothing when there is no such file. A file longer than `limit` fails as too large,
/// and a folder, device or pipe in the file's place fails at once, unread.
std::optional<std::string> Read(const std::string& path, std::size_t limit = SIZE_MAX);
/// Writes beside the file under a name of its own (the file's name, ".wendrig-", six letters or digits and
/// ".tmp"),
/// flushes, renames and syncs the folder, so that a kill, a power cut or a full disk leaves the previous file
/// whole. Missing folders are created. A folder, device or pipe in the file's place is left as it is, and the
/// write fails.
void Replace(const std::string& path, std::string_view bytes);
/// Adds the bytes to the end of the file, made if need be, and returns the file's size in bytes after.
/// Nothing is synced, so that no one waits on the disk: a kill or a power cut can tear only what was added
/// last. A link, folder, device or pipe in the file's place is left as it is, and the call fails.
std::uintmax_t Append(const std::string& path, std::string_view bytes);
/// Renames a damaged file, or whatever else stands at `path`, to a free name ending in ".damaged" (then
/// ".damaged2" and so on) and returns that name. A link is renamed itself, never what it points to.
std::string SetAside(const std::string& path);
bool Exists(const std::string& path);
/// What tells one version of a file from the next: a file replaced or written to differs in one of these.
struct Version {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const Version&) const = default;
};
/// The version of what is at `path`, without opening it; nothing when there is nothing there.
std::optional<Version> VersionOf(const std::string& path);
/// Deletes the file; false when there was none.
bool Remove(const std::string& path);
/// Raised when a folder cannot be held against other processes; the message names the lock's file and the
/// cause.
class HoldRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raised when another process holds a folder.
class FolderHeld : public HoldRefused {
public:
    using HoldRefused::HoldRefused;
};

/// Holds `folder`, made if need be, against other processes for as long as one of the holders that this
/// process was given lives: asking again here shares the hold. A process that ends, killed or not, lets go.
/// The hold is a lock on the file `instance.lock` in the folder; a link, folder, pipe or unreadable file in
/// its place is set aside as `SetAside` does, never followed, and a new lock file is made.
/// Taking the hold afresh removes what killed writes left in the folder and its sub-folders: files named as
/// `Replace` names those it writes, and nothing else.
/// Raises `FolderHeld` when another process holds the folder, and `HoldRefused` when it cannot be held.
std::shared_ptr<const void> HoldFolder(const std::string& folder);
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
