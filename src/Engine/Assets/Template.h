#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Scene/Object.h"

struct Node;
struct ReadContext;

/// A tree of objects described in content, from which instances are made. Its file is read on first use.
class AnyTemplate {
public:
    AnyTemplate() = default;
    AnyTemplate(std::nullptr_t) {}
    /// Fails when there is no such file.
    static AnyTemplate Load(std::string_view path);
    static bool Exists(std::string_view path);
    /// From a path, or from an object written in place.
    static AnyTemplate FromNode(const Node& node);
    static void UnloadUnused();

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AnyTemplate&) const = default;
    /// Any fixed order, for use as a key.
    bool operator<(const AnyTemplate& other) const { return data.get() < other.data.get(); }

    /// Its resource path, or the file and line where it is written in place.
    const std::string& Path() const;
    /// The name of its top object.
    const std::string& Name() const { return Prototype().Name(); }
    /// An instance outside the scene that never wakes, for reading authored values.
    Object& Prototype() const;
    /// A new instance with its authored local pose, as the last child of `parent`. When that makes it
    /// active, it has woken by the time this returns.
    Handle<Object> Instantiate(Handle<Object> parent = {}) const;

private:
    struct Data;
    struct Cache;

    static Cache& Loaded();
    Data& Checked() const;

    std::shared_ptr<Data> data;
};

[[noreturn]] void FailTemplateLacks(const AnyTemplate& source, const std::type_info& type);

/// A template whose top object carries a `T`. `->` reads that component on the prototype.
template <class T>
class Template : public AnyTemplate {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    explicit Template(AnyTemplate any) : AnyTemplate(std::move(any)) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Template(const Template<U>& other)
        : AnyTemplate(other) {}
    static Template Load(std::string_view path) { return Template(AnyTemplate::Load(path)); }

    T* operator->() const { return ComponentOf(Prototype()).Get(); }
    T& operator*() const { return *operator->(); }
    Handle<T> Instantiate(Handle<Object> parent = {}) const {
        return ComponentOf(*AnyTemplate::Instantiate(parent));
    }

private:
    Handle<T> ComponentOf(const Object& top) const {
        const Handle<T> component = top.Get<T>();
        if (!component) FailTemplateLacks(*this, typeid(T));
        return component;
    }
};

/// `needed` is the type of a pointer to the component on top, so that its class may be incomplete.
void Read(const Node& node, AnyTemplate& value, const ReadContext&, const std::type_info* needed = nullptr);

template <class T>
void Read(const Node& node, Template<T>& value, const ReadContext& context) {
    Read(node, value, context, &typeid(T*));
}
