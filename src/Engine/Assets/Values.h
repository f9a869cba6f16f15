#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Node.h"
#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

struct Curve;
struct Gradient;

/// What a value is read for. References are looked up from `object`; an asset has none.
struct ReadContext {
    Object* object = nullptr;
};

// How each type is read from content. To add one, declare a `Read` like these beside the type.
void Read(const Node& node, bool& value, const ReadContext& = {});
void Read(const Node& node, int& value, const ReadContext& = {});
void Read(const Node& node, int64_t& value, const ReadContext& = {});
void Read(const Node& node, float& value, const ReadContext& = {});
void Read(const Node& node, double& value, const ReadContext& = {});
void Read(const Node& node, std::string& value, const ReadContext& = {});
void Read(const Node& node, Vec2& value, const ReadContext& = {});
void Read(const Node& node, Vec2i& value, const ReadContext& = {});
void Read(const Node& node, Vec3& value, const ReadContext& = {});
void Read(const Node& node, Vec4& value, const ReadContext& = {});
void Read(const Node& node, Color& value, const ReadContext& = {});
void Read(const Node& node, Rect& value, const ReadContext& = {});
void Read(const Node& node, Curve& value, const ReadContext& = {});
void Read(const Node& node, Gradient& value, const ReadContext& = {});
void Read(const Node& node, Layer& value, const ReadContext& = {});
void Read(const Node& node, LayerMask& value, const ReadContext& = {});
void Read(const Node& node, TagSet& value, const ReadContext& = {});
void Read(const Node& node, Node& value, const ReadContext& = {});
void Read(const Node& node, Handle<Object>& value, const ReadContext& context);

/// A scale: one number for all three axes, or two or three numbers (z is then 1).
Vec3 ReadScale(const Node& node);
int ReadEnum(const Node& node, const EnumTable& table);
/// The object that a reference names: the nearest of that name, from the context's object outwards.
Object& ReadReference(const Node& node, const ReadContext& context);
[[noreturn]] void FailMissingComponent(const Node& node, const std::type_info& type);

template <NamedEnum E>
void Read(const Node& node, E& value, const ReadContext& = {}) {
    value = static_cast<E>(ReadEnum(node, EnumTable::Of<E>()));
}

template <class T>
void Read(const Node& node, Handle<T>& value, const ReadContext& context) {
    value = node.IsNull() ? nullptr : ReadReference(node, context).Get<T>();
    if (!value && !node.IsNull()) FailMissingComponent(node, typeid(T));
}

template <class T>
void Read(const Node& node, std::optional<T>& value, const ReadContext& context = {}) {
    value.reset();
    if (!node.IsNull()) Read(node, value.emplace(), context);
}

/// A single value stands for a list of one.
template <class T>
void Read(const Node& node, std::vector<T>& values, const ReadContext& context = {}) {
    values.clear();
    if (node.IsNull()) return;
    for (size_t i = 0; i < (node.IsList() ? node.items.size() : 1); ++i) {
        T value{};
        Read(node.IsList() ? node.items[i] : node, value, context);
        values.push_back(std::move(value));
    }
}

template <class T, size_t count>
void Read(const Node& node, std::array<T, count>& values, const ReadContext& context = {}) {
    if (node.List().size() != count) node.Fail("expected a list of {}, not '{}'", count, node.Dump());
    for (size_t i = 0; i < count; ++i) Read(node.items[i], values[i], context);
}

template <class Key, class T, class Order>
void Read(const Node& node, std::map<Key, T, Order>& values, const ReadContext& context = {}) {
    values.clear();
    for (const Node& entry : node.Entries()) {
        Key key{};
        Read(entry.WithText(entry.key), key, context);
        Read(entry, values[key], context);
    }
}

template <class T>
T ReadAs(const Node& node, const ReadContext& context = {}) {
    T value{};
    Read(node, value, context);
    return value;
}
