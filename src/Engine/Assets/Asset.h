#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Scene/Handle.h"

struct Node;
template <class T>
class Schema;

/// Base of data that is loaded once by resource path and shared.
///
/// An asset with a `Describe` is read from a YAML file, or written in place of the path; `type:` there
/// chooses among the subclasses registered with `REGISTER_ASSET`. One in a format of its own offers
/// `static std::shared_ptr<T> Load(const std::string& path)`, and one that reads its own YAML
/// `static std::shared_ptr<T> FromNode(const Node& node)`.
class Asset {
public:
    virtual ~Asset() = default;
    static void Describe(Schema<Asset>&) {}

    /// Empty for an asset made by code; file and line for one written in place.
    const std::string& ResourcePath() const { return resourcePath; }
    /// The last part of the path.
    std::string AssetName() const { return resourcePath.substr(resourcePath.rfind('/') + 1); }

    /// Its fields are set. What it throws is reported as a fault of the content file.
    virtual void OnLoaded() {}

private:
    friend class AssetStore;
    std::string resourcePath;
};

/// A share in an asset (`LoadAsset` in Schema.h gives one). Using an empty one raises a `Failure`.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    template <class U>
    AssetRef(std::shared_ptr<U> asset) : asset(std::move(asset)) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) AssetRef(const AssetRef<U>& other)
        : asset(other.Shared()) {}

    T* Get() const { return asset.get(); }
    const std::shared_ptr<T>& Shared() const { return asset; }
    explicit operator bool() const { return asset != nullptr; }
    T* operator->() const {
        if (!asset) FailEmptyHandle(typeid(T*));
        return asset.get();
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const AssetRef&) const = default;

private:
    std::shared_ptr<T> asset;
};

/// The assets in memory.
class AssetStore {
public:
    /// How one type is made: from a file of its own, or else from YAML.
    struct Loader {
        const std::type_info& type;
        std::shared_ptr<Asset> (*fromFile)(const std::string& path) = nullptr;
        std::shared_ptr<Asset> (*fromNode)(const Node& node) = nullptr;
    };

    static std::shared_ptr<Asset> Load(const Loader& loader, std::string_view path);
    /// From a path or from a value written in place.
    static std::shared_ptr<Asset> Read(const Loader& loader, const Node& node);
    /// Makes the registered type that the map's `type` names, or else `fallback`.
    static std::shared_ptr<Asset> Build(const Node& map, const class TypeInfo& fallback);
    static void UnloadUnused();

private:
    template <class Make>
    static std::shared_ptr<Asset> Remembered(const Loader& loader, const std::string& key,
                                             const std::string& path, Make make);
};
