/*
 * Makes assets from files or YAML and shares them among all who ask. `Load` takes a path and
 * `Read` a node, and both end in `Remembered`, which makes an asset at the first request and
 * returns the stored one afterwards. `Build` turns a YAML map into an object of the right type.
 * The store holds a share in each asset, so they stay in memory until `UnloadUnused` finds that
 * nobody else holds one.
 */
#include "Engine/Assets/Asset.h"

#include <typeindex>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/TypeInfo.h"
#include "Engine/Assets/Values.h"
#include "Engine/Core/PerRun.h"

namespace {

/// Keyed by the type asked for, then by path. An entry is null while its asset is being made.
PerRun<std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>> assets;
/// YAML assets by path, so that one asked for as its base class and as itself is made once.
PerRun<std::map<const Node*, std::weak_ptr<Asset>>> builtFromDocument;

}  // namespace

template <class Make>
std::shared_ptr<Asset> AssetStore::Remembered(const Loader& loader, const std::string& key,
                                              const std::string& path, Make make) {
    // The null entry goes in before `make` runs. A nested request for the same key then finds it
    // and fails, where it would otherwise recurse without end. The iterator stays valid while
    // `make` adds other assets to the map.
    const auto [entry, isNew] = assets->try_emplace({loader.type, key});
    if (!isNew && !entry->second) Fail("the asset '{}' refers to itself", path);
    if (!isNew) return entry->second;
    try {
        entry->second = make();
        if (!entry->second) Fail("cannot load '{}'", path);
    } catch (...) {
        // A null entry left behind would make the next request report a self-reference instead of
        // trying again.
        assets->erase(entry);
        throw;
    }
    entry->second->resourcePath = path;
    return entry->second;
}

std::shared_ptr<Asset> AssetStore::Load(const Loader& loader, std::string_view pathText) {
    const std::string path(pathText);
    return Remembered(loader, path, path, [&] {
        if (loader.fromFile) return loader.fromFile(path);
        const Node& document = Content::Document(path);
        if (!document.Find("type")) return loader.fromNode(document);
        // The node's address identifies the document. The pointer is weak, so this map keeps no
        // asset alive.
        auto asset = (*builtFromDocument)[&document].lock();
        if (!asset) (*builtFromDocument)[&document] = asset = loader.fromNode(document);
        return asset;
    });
}

std::shared_ptr<Asset> AssetStore::Read(const Loader& loader, const Node& node) {
    if (node.IsNull() || (node.IsScalar() && node.text.empty())) return nullptr;
    return BlamingNode(node, [&] {
        if (node.IsScalar() || !loader.fromNode) return Load(loader, node.Text());
        // Place and content together form the key: reading the same node again gives the same
        // asset, and different values on one line stay apart.
        return Remembered(loader, node.Place() + node.Dump(), node.Place(),
                          [&] { return loader.fromNode(node); });
    });
}

std::shared_ptr<Asset> AssetStore::Build(const Node& map, const TypeInfo& fallback) {
    // A copy, because `type` is removed below and the map may belong to a document that others
    // read.
    Node fields = map;
    const TypeInfo* type = &fallback;
    // When the fallback has a field called `type` itself, the entry is an ordinary value and
    // chooses no class.
    if (const Node* named = map.Find("type"); named && !fallback.FindField("type")) {
        type = named->Text() == fallback.name ? &fallback : TypeInfo::FindAsset(named->text);
        if (!type) named->Fail("there is no asset type '{}'", named->text);
        std::erase_if(fields.items, [](const Node& field) { return field.key == "type"; });
    }
    if (!type->makeAsset) map.Fail("'type' must say which kind of {} this is", type->name);
    const std::shared_ptr<Asset> asset = type->makeAsset();
    type->ReadFields(asset.get(), fields, {});
    BlamingNode(map, [&] { asset->OnLoaded(); });
    return asset;
}

void AssetStore::UnloadUnused() {
    // Dropping one asset may leave those that it referred to unused.
    for (size_t dropped = 1; dropped > 0;) {
        // One asset can be stored under several types, so its shares held here are counted first;
        // it is unused when `use_count` equals that count. Each erased entry lowers both numbers:
        // with two entries, 2 and 2 become 1 and 1, and the second goes as well.
        std::map<const Asset*, long> heldHere;
        for (const auto& [key, asset] : *assets) ++heldHere[asset.get()];
        dropped = std::erase_if(*assets, [&](const auto& entry) {
            long& held = heldHere[entry.second.get()];
            return entry.second && entry.second.use_count() == held && held-- > 0;
        });
    }
}
