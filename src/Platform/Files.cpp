#include "Platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "Platform/Log.h"

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(int code, const char* action, const std::string& path) {
    throw std::system_error(code, std::generic_category(), std::string("Cannot ") + action + " " + path);
}

/// The permissions that a new file gets from `open` without a mode of its own.
mode_t UsualMode() {
    static const mode_t mode = [] {
        const mode_t mask = umask(0);
        umask(mask);
        return 0666 & ~mask;
    }();
    return mode;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    // A limit on the size of files is to fail the write, and not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

/// So that the folder's new entry survives a power cut as well as the file's bytes.
bool SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

/// A device, a pipe or a folder in the place of a file is someone else's: it is never replaced.
void RefuseSpecialFile(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return;
    throw std::system_error(S_ISDIR(status.st_mode) ? EISDIR : EPERM, std::generic_category(),
                            "Cannot replace " + path + ", which is not a regular file");
}

/// Closed along with this object.
struct Descriptor {
    explicit Descriptor(int value) : value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (value >= 0) close(value);
    }

    const int value;
};

/// What became of one try to take the lock of a folder.
struct LockAttempt {
    int descriptor = -1;
    /// Why it was not taken: `EWOULDBLOCK` when another process holds it.
    int code = 0;
    /// What stands in the lock's place, when that is not a file that can be locked.
    std::string entry;

    bool StandsInTheWay() const { return descriptor < 0 && !entry.empty(); }
    std::string Cause() const { return entry.empty() ? std::strerror(code) : "it is " + entry; }
};

/// What is at `path` in words, for a message; empty for a regular file or nothing at all.
std::string EntryAt(const std::string& path, int code) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return "";
    if (S_ISLNK(status.st_mode)) return "a link";
    if (S_ISDIR(status.st_mode)) return "a folder";
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    return code == EACCES || code == EPERM
               ? std::string("a file that cannot be opened: ") + std::strerror(code)
               : "";
}

/// Opens the lock's file, made if need be, without following a link. A file that may not be written is
/// locked all the same, and one of this user's that may not even be read is given back its reading first:
/// another game may hold it, so it is never set aside. Without waiting for a writer, should a pipe stand in
/// the file's place.
int OpenLock(const std::string& path) {
    constexpr int how = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | how, 0644);
    if (descriptor >= 0 || errno != EACCES) return descriptor;
    descriptor = open(path.c_str(), O_RDONLY | how);
    // No file, and a folder that may not be written: the first refusal says why.
    if (descriptor < 0 && errno == ENOENT) errno = EACCES;
    if (descriptor >= 0 || errno != EACCES) return descriptor;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
        chmod(path.c_str(), status.st_mode | S_IRUSR) != 0) {
        errno = EACCES;
        return -1;
    }
    Log::Warning("{} could not be read, so it is made readable again", path);
    return open(path.c_str(), O_RDONLY | how);
}

/// Opens the lock's file and takes the lock without waiting.
LockAttempt TryLock(const std::string& path) {
    const int descriptor = OpenLock(path);
    if (descriptor < 0) {
        const int code = errno;
        // Someone else's file that cannot be opened may be another game's lock, and is never set aside.
        if (code == EACCES) return {.code = code};
        return {.code = code, .entry = EntryAt(path, code)};
    }
    LockAttempt attempt;
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        attempt.code = errno;
    } else if (!S_ISREG(status.st_mode)) {
        attempt.code = EPERM;
        attempt.entry = "not a regular file";
    } else if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        attempt.descriptor = descriptor;
        return attempt;
    } else {
        attempt.code = errno;
    }
    close(descriptor);
    return attempt;
}

/// Sets aside what stands in the place of the lock's file, and locks a new one. Starts that do this on one
/// folder take turns, so that none sets aside a lock that another has just made.
LockAttempt SetAsideAndLock(const std::string& folder, const std::string& path, const LockAttempt& first) {
    const Descriptor turn{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (turn.value < 0 || flock(turn.value, LOCK_EX) != 0) {
        const int code = errno;
        throw HoldRefused(fmt::format("Cannot lock {}: {}, and it cannot be set aside: {}", path,
                                      first.Cause(), std::strerror(code)));
    }
    // Another start may have set it aside meanwhile.
    LockAttempt attempt = TryLock(path);
    if (!attempt.StandsInTheWay()) return attempt;
    std::string aside;
    try {
        aside = SetAside(path);
    } catch (const fs::filesystem_error& failure) {
        throw HoldRefused(fmt::format("Cannot lock {}: {}, and it cannot be set aside: {}", path,
                                      attempt.Cause(), failure.code().message()));
    }
    Log::Warning("{} was {}, so it is set aside as {} and a new lock is made", path, attempt.entry, aside);
    return TryLock(path);
}

/// What `Replace` puts between a file's name and the unique part of the name it writes under, so that the
/// names that a start clears up are this game's and no other program's.
constexpr std::string_view writersMark = ".wendrig-";

/// Whether `name` is one that `Replace` gives a file it is writing: the file's own name, ".wendrig-", six
/// letters or digits, ".tmp".
bool IsWritersName(std::string_view name) {
    constexpr std::string_view suffix = ".tmp";
    constexpr size_t unique = 6;
    if (name.size() < 1 + writersMark.size() + unique + suffix.size() || !name.ends_with(suffix))
        return false;
    name.remove_suffix(suffix.size());
    const std::string_view letters = name.substr(name.size() - unique);
    const auto letterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    name.remove_suffix(unique);
    return name.ends_with(writersMark) && std::ranges::all_of(letters, letterOrDigit);
}

/// With the folder held, no write of the writer's is under way in it: a file that one began is one that a
/// kill ended. Sub-folders are looked into to a few levels, never through a link.
void ClearKilledWrites(const std::string& folder) {
    constexpr int deepest = 3;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry.depth() >= deepest) entry.disable_recursion_pending();
        const fs::path& found = entry->path();
        if (!entry->is_symlink(error) && entry->is_regular_file(error) &&
            IsWritersName(found.filename().string())) {
            if (fs::remove(found, error))
                Log::Info("Removed {}, which a write that was cut short left", found.string());
        }
        error.clear();
    }
}

}  // namespace

std::optional<std::string> Read(const std::string& path, std::size_t limit) {
    // Without waiting for a writer, should a pipe stand in the file's place.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (descriptor < 0) Fail(errno, "read", path);
    const File file = {fdopen(descriptor, "rb"), std::fclose};
    if (!file) {
        const int code = errno;
        close(descriptor);
        Fail(code, "read", path);
    }
    // A pipe or a device could give bytes for ever, and a folder gives none.
    struct stat status {};
    if (fstat(descriptor, &status) != 0) Fail(errno, "read", path);
    if (!S_ISREG(status.st_mode))
        throw std::system_error(S_ISDIR(status.st_mode) ? EISDIR : EPERM, std::generic_category(),
                                "Cannot read " + path + ", which is not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > limit) Fail(EFBIG, "read", path);
    std::string bytes;
    char block[16 * 1024];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
        if (count > limit - bytes.size()) Fail(EFBIG, "read", path);
        bytes.append(block, count);
    }
    if (std::ferror(file.get())) Fail(errno, "read", path);
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes) {
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder);
    RefuseSpecialFile(path);
    // A name of its own for each write, so that no other writer's half-written file is ever renamed.
    std::string beside = path + std::string(writersMark) + "XXXXXX.tmp";
    const int descriptor = mkostemps(beside.data(), 4, O_CLOEXEC);
    if (descriptor < 0) Fail(errno, "write", path);
    const bool written =
        fchmod(descriptor, UsualMode()) == 0 && WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0;
    int code = errno;
    const bool closed = close(descriptor) == 0;
    if (written && !closed) code = errno;
    if (written && closed) {
        if (std::rename(beside.c_str(), path.c_str()) == 0) {
            if (!SyncFolder(folder)) Fail(errno, "write", path);
            return;
        }
        code = errno;
    }
    std::remove(beside.c_str());
    Fail(code, "write", path);
}

std::uintmax_t Append(const std::string& path, std::string_view bytes) {
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder);
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK,
             UsualMode());
    if (descriptor < 0 && errno == ELOOP)
        throw std::system_error(ELOOP, std::generic_category(),
                                "Cannot add to " + path + ", which is a link");
    if (descriptor < 0) Fail(errno, "add to", path);
    struct stat status {};
    int code = 0;
    if (fstat(descriptor, &status) != 0) {
        code = errno;
    } else if (!S_ISREG(status.st_mode)) {
        close(descriptor);
        throw std::system_error(EPERM, std::generic_category(),
                                "Cannot add to " + path + ", which is not a regular file");
    } else if (!WriteAll(descriptor, bytes) || fstat(descriptor, &status) != 0) {
        code = errno;
    }
    if (close(descriptor) != 0 && code == 0) code = errno;
    if (code != 0) Fail(code, "add to", path);
    return static_cast<std::uintmax_t>(status.st_size);
}

std::string SetAside(const std::string& path) {
    std::string name = path + ".damaged";
    // A dangling link is a name taken too.
    for (int number = 2; fs::exists(fs::symlink_status(name)); ++number)
        name = path + ".damaged" + std::to_string(number);
    fs::rename(path, name);
    return name;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<Version> VersionOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Version{
        .device = status.st_dev,
        .inode = status.st_ino,
        .size = static_cast<std::uint64_t>(status.st_size),
        .modifiedNanoseconds = status.st_mtim.tv_sec * std::int64_t{1'000'000'000} + status.st_mtim.tv_nsec};
}

bool Remove(const std::string& path) { return fs::remove(path); }

std::string Join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    while (folder.ends_with('/')) folder.remove_suffix(1);
    while (name.starts_with('/')) name.remove_prefix(1);
    return std::string(folder).append("/").append(name);
}

std::shared_ptr<const void> HoldFolder(const std::string& folder) {
    // A forked copy of the process shares its parent's holds, as the system shares the locks.
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<const int>> held;
    fs::create_directories(folder);
    const std::string key = fs::canonical(folder).string();
    const std::lock_guard locked(guard);
    if (auto holder = held[key].lock()) return holder;

    const std::string path = Join(key, "instance.lock");
    LockAttempt attempt = TryLock(path);
    if (attempt.StandsInTheWay()) attempt = SetAsideAndLock(key, path, attempt);
    if (attempt.code == EWOULDBLOCK) throw FolderHeld("Another process holds the folder " + key);
    if (attempt.descriptor < 0) throw HoldRefused(fmt::format("Cannot lock {}: {}", path, attempt.Cause()));
    ClearKilledWrites(key);
    auto holder = std::shared_ptr<const int>(new int(attempt.descriptor), [](const int* held) {
        close(*held);
        delete held;
    });
    held[key] = holder;
    return holder;
}

TempFolder::TempFolder() : path(fs::temp_directory_path() / "wendrig-XXXXXX") {
    if (!mkdtemp(path.data())) Fail(errno, "create", path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Platform::Files
