#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Math.h"

class Asset;
class Component;
struct Node;
struct ReadContext;

/// Base of the two things that a schema lists. `target` is always the `Component*` of a component, the
/// `Asset*` of an asset, and a record's own address.
struct MemberInfo {
    virtual ~MemberInfo() = default;
    /// Sets the field, or calls the operation, with the value (a null node: no argument).
    virtual void Apply(void* target, const Node& value, const ReadContext& context) const = 0;
    /// Fails unless `Apply` could read the value.
    virtual void Check(const Node& value, const ReadContext& context) const = 0;

    std::string name;
};

/// Who calls an operation besides the content that binds it.
enum class Caller {
    Content,  // only bindings and clip events reach it
    Code,     // the game's code calls it too, so it is reachable without a binding
};

/// A call that content can bind.
struct OperationInfo : MemberInfo {
    Caller caller = Caller::Content;
    /// The class whose schema declares it, which a derived class shares when it inherits the schema.
    const std::type_info* declaredBy = nullptr;
};

/// An authored field. Those of a numeric type can also be blended by animation, as up to four numbers.
struct FieldInfo : MemberInfo {
    /// 1 for a float, 2 to 4 for vectors and colours; 0 for a field that can only be set by `Apply`.
    virtual int Channels() const = 0;
    virtual Vec4 ParseNumbers(const Node& value) const = 0;
    virtual Vec4 Numbers(void* target) const = 0;
    virtual void SetNumbers(void* target, Vec4 numbers) const = 0;
    /// A call that puts back the present value of a flag, whole number, enum, text or asset; else empty.
    virtual std::function<void()> Snapshot(void* target) const = 0;
};

/// What content may say about one type of component, asset or record.
class TypeInfo {
public:
    /// The registered component type of that name, or null.
    static const TypeInfo* FindComponent(std::string_view name);
    static const TypeInfo* FindAsset(std::string_view name);
    /// The component's own type, or null when it is not registered.
    static const TypeInfo* Of(const Component& component);
    static bool Register(const TypeInfo& type);
    /// Every registered type: the components by name, then the assets by name.
    static std::vector<const TypeInfo*> All();

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
    /// In the schema's order, those of base classes first.
    const std::vector<std::unique_ptr<OperationInfo>>& Operations() const { return operations; }
    /// An operation, or else a field, to which a binding can pass its argument.
    const MemberInfo* FindBindable(std::string_view member) const;
    /// Sets the fields that the map gives, in the schema's order. Null values leave the defaults.
    void ReadFields(void* target, const Node& map, const ReadContext& context) const;

    void AddField(std::string_view field, std::unique_ptr<FieldInfo> info);
    void AddOperation(std::string_view operation, std::unique_ptr<OperationInfo> info);
    /// Adds what every component has.
    void AddComponentFields();

    std::string name;
    const std::type_info* cppType = nullptr;
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::shared_ptr<Asset> (*makeAsset)() = nullptr;
    /// Whether a component is of this type or of one derived from it.
    bool (*matches)(const Component&) = nullptr;

private:
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::unique_ptr<OperationInfo>> operations;
};
