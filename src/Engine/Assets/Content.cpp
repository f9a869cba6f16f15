/*
 * Finds content files in a list of folders, reads them whole and keeps the parsed YAML documents.
 * `Locate` decides which folder's file counts, `ReadFile` loads what it found, and `Document`
 * parses that at the first request and returns the stored node from then on. `SetFolders` has to
 * come first, for without folders nothing is found.
 */
#include "Engine/Assets/Content.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Node.h"
#include "Engine/Assets/ReadObserver.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/PerRun.h"

namespace fs = std::filesystem;

namespace Content {
namespace {

PerRun<std::vector<std::string>> folders;
// `AssetStore` recognises documents by the address of their node, so an entry must not be replaced
// during a run.
PerRun<std::map<std::string, Node, std::less<>>> documents;

}  // namespace

void SetFolders(std::vector<std::string> value) { *folders = std::move(value); }

std::optional<std::string> Locate(std::string_view path, std::string_view extension) {
    // Two dots are refused anywhere in the path, even within a name such as "a..b".
    if (path.empty() || path.find("..") != path.npos) return std::nullopt;
    for (const std::string& folder : *folders) {
        std::string file = fmt::format("{}/{}{}", folder, path, extension);
        // With an error code, a file that cannot be examined counts as absent here and the search
        // goes on, instead of an exception ending it.
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::string ReadFile(std::string_view path, std::string_view extension) {
    const auto file = Locate(path, extension);
    if (!file) Fail("there is no content file '{}{}'", path, extension);
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) Fail("cannot read '{}': {}", *file, std::strerror(errno));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

const Node& Document(std::string_view path) {
    // Told before the lookup, so the observer also hears of documents that are already parsed.
    if (auto* observer = ReadObserver::Current()) observer->OnDocument(path);
    if (const auto known = documents->find(path); known != documents->end()) return known->second;
    Node parsed = Node::Parse(ReadFile(path, ".yaml"), fmt::format("{}.yaml", path));
    // Every file says something: one that holds nothing was cut short or wiped, and would otherwise be blamed
    // on each file that uses it.
    if (parsed.IsNull()) throw ContentError(fmt::format("{}.yaml: the file is empty", path));
    // Map nodes do not move, so references given out earlier survive later additions. A file that
    // failed above is not stored and is read again at the next request.
    return documents->emplace(path, std::move(parsed)).first->second;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and merges a file that several folders have. Below the root
    // "content", "content/ui/menu.yaml" becomes "ui/menu".
    std::set<std::string> paths;
    for (const fs::path root : *folders) {
        // A root without this folder yields an empty iteration instead of an exception.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing))
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    return {paths.begin(), paths.end()};
}

void UnloadUnused() {
    // Templates go first, so that a share in an asset held by a dropped one is gone before the
    // assets are counted.
    AnyTemplate::UnloadUnused();
    AssetStore::UnloadUnused();
}

}  // namespace Content
