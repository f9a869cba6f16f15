/*
 * Brings the rest of the content into the engine so that the reading becomes complete. Loading a
 * document can record new references and mark further documents as read, so
 * `LoadRemainingDocuments` alternates between loading a file and building what it referred to.
 * `CheckBindings` then looks at the calls gathered on the way.
 */
#include <algorithm>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "playtest/Content/Checks.h"

namespace Playtest {
namespace {

// Asking for the prototype builds the template, which is the first check. The second is skipped
// when `component` names no known type.
void Build(const Reading::Reference& reference) {
    const Object& top = reference.referred.Prototype();
    const TypeInfo* needed = TypeInfo::FindComponent(reference.component);
    if (needed &&
        std::ranges::none_of(top.Components(), [&](const auto& has) { return needed->matches(*has); }))
        Fail("the template '{}' has no {} on its top object", reference.referred.Path(), needed->name);
}

// The top-level keys tell the kind of document. One with `states` belongs to an animator, which
// would have read it before this point had any used it.
void LoadAlone(const std::string& path) {
    const Node& document = Content::Document(path);
    if (document.Find("type"))
        LoadAsset<Asset>(path);
    else if (document.Find("states"))
        Fail("no animator uses this animation");
    else
        AnyTemplate::Load(path).Prototype();
}

/// A part may need what its user passes in, so users go first: the files that no other one names.
std::vector<std::string> UsersFirst(std::vector<std::string> paths, Problems& problems) {
    // Collects every scalar, path or not, since the set is only ever asked about paths.
    std::set<std::string> named;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        if (node.IsScalar()) named.insert(node.text);
        for (const Node& item : node.items) self(self, item);
    };
    for (const std::string& path : paths)
        problems.Try(
            path, [&] { collect(collect, Node::Parse(Content::ReadFile(path, ".yaml"), path + ".yaml")); });
    // If "Shop" names "Price", the listing Price, Shop becomes Shop, Price. Within both groups the
    // order stays.
    std::ranges::stable_partition(paths, [&](const std::string& path) { return !named.contains(path); });
    return paths;
}

}  // namespace

void LoadRemainingDocuments(const Reading& reading, Problems& problems) {
    size_t built = 0;
    const auto buildReferred = [&] {
        // `built` lives on between calls, so no reference is built twice. The size is read anew
        // each turn because building can append more.
        for (; built < reading.references.size(); ++built)
            problems.Try(reading.references[built].place, [&] { Build(reading.references[built]); });
    };
    buildReferred();

    std::vector<std::string> unread = Content::List("", ".yaml");
    // The build reads the recipes for sounds, and fails on a bad one.
    std::erase_if(unread, [&](const std::string& path) {
        return reading.documents.contains(path) || path.starts_with("Sound/");
    });
    for (const std::string& path : UsersFirst(unread, problems)) {
        // Asked again because a file loaded earlier in this loop may have read this one.
        if (reading.documents.contains(path)) continue;
        problems.Try(path + ".yaml", [&] { LoadAlone(path); });
        buildReferred();
    }
}

void CheckBindings(const Reading& reading, Problems& problems) {
    // A call without an origin comes from a template that failed to load, and so says nothing
    // about the binding.
    for (const Reading::Call& call : reading.calls)
        if (call.origin && !call.binding.Target())
            problems.Add(call.node.Place(), "nothing in the game can take the call '{}'", call.node.Dump());
}

}  // namespace Playtest
