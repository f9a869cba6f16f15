#include "Platform/Files.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

[[noreturn]] void Fail(int code, const char* action, const std::string& path) {
    throw std::system_error(code, std::generic_category(), std::string("Cannot ") + action + " " + path);
}

bool WriteAndFlush(std::FILE* file, std::string_view bytes) {
    // A limit on the size of files is to fail the write, and not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
    return std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    const File file = Open(path, "rbe");
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) Fail(errno, "read", path);
    std::string bytes;
    char block[16 * 1024];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) Fail(errno, "read", path);
    return bytes;
}

void Replace(const std::string& path, std::string_view bytes) {
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder);
    const std::string beside = path + ".tmp";
    const File file = Open(beside, "wbe");
    if (!file) Fail(errno, "write", path);
    if (WriteAndFlush(file.get(), bytes) && std::rename(beside.c_str(), path.c_str()) == 0) return;
    const int code = errno;
    std::remove(beside.c_str());
    Fail(code, "write", path);
}

std::string SetAside(const std::string& path) {
    std::string name = path + ".damaged";
    for (int number = 2; Exists(name); ++number) name = path + ".damaged" + std::to_string(number);
    fs::rename(path, name);
    return name;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool Remove(const std::string& path) { return fs::remove(path); }

std::string Join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    while (folder.ends_with('/')) folder.remove_suffix(1);
    while (name.starts_with('/')) name.remove_prefix(1);
    return std::string(folder).append("/").append(name);
}

TempFolder::TempFolder() : path(fs::temp_directory_path() / "wendrig-XXXXXX") {
    if (!mkdtemp(path.data())) Fail(errno, "create", path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Platform::Files
