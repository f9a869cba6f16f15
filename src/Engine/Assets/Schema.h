#pragma once

#include <functional>
#include <type_traits>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Template.h"
#include "Engine/Assets/TypeInfo.h"
#include "Engine/Assets/Values.h"

/// Makes a component usable from content under its class name, without any namespace. It stands at the
/// top level of the component's source file. An abstract class may be registered so that bindings can name
/// it.
#define REGISTER_COMPONENT(Type) REGISTER_TYPE_AT(Type, __LINE__)
/// Lets an asset file's `type` name this class.
#define REGISTER_ASSET(Type) REGISTER_TYPE_AT(Type, __LINE__)

#define REGISTER_TYPE_AT(Type, line) REGISTER_TYPE_JOINED(Type, line)
#define REGISTER_TYPE_JOINED(Type, line) \
    [[maybe_unused]] static const bool registeredAtLine##line = TypeInfo::Register(TypeInfoFor<Type>())

namespace SchemaDetail {

template <class T>
using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component,
                                std::conditional_t<std::is_base_of_v<Asset, T>, Asset, T>>;

template <class T>
T& Target(void* target) {
    return static_cast<T&>(*static_cast<Root<T>*>(target));
}

template <class V>
constexpr int channels = std::is_same_v<V, float>                              ? 1
                         : std::is_same_v<V, Vec2>                             ? 2
                         : std::is_same_v<V, Vec3>                             ? 3
                         : std::is_same_v<V, Vec4> || std::is_same_v<V, Color> ? 4
                                                                               : 0;

template <class V>
Vec4 ToNumbers(const V& value) {
    if constexpr (channels<V> == 1) return {value, 0, 0, 0};
    if constexpr (channels<V> == 2) return {value, 0, 0};
    if constexpr (channels<V> == 3) return {value, 0};
    if constexpr (std::is_same_v<V, Vec4>) return value;
    if constexpr (std::is_same_v<V, Color>) return {value.r, value.g, value.b, value.a};
}

template <class V>
V FromNumbers(Vec4 numbers) {
    if constexpr (channels<V> == 1)
        return numbers.x;
    else if constexpr (std::is_same_v<V, Color>)
        return {numbers.r, numbers.g, numbers.b, numbers.a};
    else
        return V(numbers);
}

/// A data member when `Setter` is `std::nullptr_t`, else a getter with its setter.
template <class T, class Getter, class Setter>
struct Field final : FieldInfo {
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
    static constexpr bool isNumeric = channels<V> != 0;
    static constexpr bool isMember = std::is_null_pointer_v<Setter>;

    Field(Getter get, Setter set) : get(get), set(set) {}

    void Apply(void* target, const Node& value, const ReadContext& context) const override {
        if constexpr (isMember)
            Read(value, std::invoke(get, Target<T>(target)), context);
        else
            std::invoke(set, Target<T>(target), ReadAs<V>(value, context));
    }
    void Check(const Node& value, const ReadContext& context) const override { ReadAs<V>(value, context); }
    int Channels() const override { return channels<V>; }
    Vec4 ParseNumbers([[maybe_unused]] const Node& value) const override {
        if constexpr (isNumeric) return ToNumbers(ReadAs<V>(value));
        return {};
    }
    Vec4 Numbers([[maybe_unused]] void* target) const override {
        if constexpr (isNumeric) return ToNumbers<V>(std::invoke(get, Target<T>(target)));
        return {};
    }
    void SetNumbers([[maybe_unused]] void* target, [[maybe_unused]] Vec4 numbers) const override {
        if constexpr (isNumeric && isMember) std::invoke(get, Target<T>(target)) = FromNumbers<V>(numbers);
        if constexpr (isNumeric && !isMember) std::invoke(set, Target<T>(target), FromNumbers<V>(numbers));
    }
    std::function<void()> Snapshot([[maybe_unused]] void* target) const override {
        if constexpr (std::is_integral_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string> ||
                      requires(V value) { value.Shared(); }) {
            return [this, &owner = Target<T>(target), value = V(std::invoke(get, Target<T>(target)))] {
                if constexpr (isMember)
                    std::invoke(get, owner) = value;
                else
                    std::invoke(set, owner, V(value));
            };
        }
        return {};
    }

    Getter get;
    Setter set;
};

/// The type of the one argument that a method, or a lambda after its component, takes.
template <class Result, class Class, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument));
template <class Result, class Class, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument) const);
template <class Result, class Class, class Self, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Self, Argument) const);
template <class Lambda>
auto ArgumentOf(Lambda) -> decltype(ArgumentOf(&Lambda::operator()));

template <class T, class Function>
struct Operation final : OperationInfo {
    Operation(Function function, Caller by) : function(function) {
        caller = by;
        declaredBy = &typeid(T);
    }

    void Apply(void* target, const Node& value, const ReadContext& context) const override {
        if constexpr (std::is_invocable_v<Function, T&>)
            std::invoke(function, Target<T>(target));
        else
            std::invoke(function, Target<T>(target), ReadAs<decltype(ArgumentOf(function))>(value, context));
    }
    void Check(const Node& value, const ReadContext& context) const override {
        if constexpr (!std::is_invocable_v<Function, T&>)
            ReadAs<decltype(ArgumentOf(function))>(value, context);
        else if (!value.IsNull())
            value.Fail("{} takes no argument", name);
    }

    Function function;
};

}  // namespace SchemaDetail

/// The list of what content may set and call on a `T`, which `static void T::Describe(Schema<T>&)` fills.
/// A plain record with a `Describe` can be the type of a field.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& type) : type(type) {}

    /// Takes over what a base class describes. A class with no `Describe` of its own does so unasked.
    template <class Base>
    Schema& Inherit() {
        static_assert(std::is_base_of_v<Base, T> &&
                      std::is_same_v<SchemaDetail::Root<T>, SchemaDetail::Root<Base>>);
        Run(&Base::Describe);
        return *this;
    }

    /// `member` is a pointer to a data member, or a lambda that gives a reference to one.
    template <class Member>
    Schema& Field(std::string_view name, Member member) {
        return Property(name, member, nullptr);
    }

    /// A field that is read and written through methods, or through lambdas that take a `T&` first.
    template <class Getter, class Setter>
    Schema& Property(std::string_view name, Getter get, Setter set) {
        type.AddField(name, std::unique_ptr<FieldInfo>(new SchemaDetail::Field<T, Getter, Setter>(get, set)));
        return *this;
    }

    /// A method with at most one argument, or a lambda that takes a `T&` first, for bindings and clip events.
    /// `Caller::Code` says that the game's code calls it too; `playtest content` reports an operation that
    /// nothing can reach.
    template <class Function>
    Schema& Operation(std::string_view name, Function function, Caller by = Caller::Content) {
        type.AddOperation(
            name, std::unique_ptr<OperationInfo>(new SchemaDetail::Operation<T, Function>(function, by)));
        return *this;
    }

private:
    template <class Described>
    void Run(void (*describe)(Schema<Described>&)) {
        Schema<Described> schema(type);
        describe(schema);
    }

    TypeInfo& type;
};

/// The class's name without its namespaces.
std::string ContentNameOf(const std::type_info& type);

template <class T>
const TypeInfo& TypeInfoFor() {
    static const TypeInfo info = [] {
        TypeInfo type;
        type.name = ContentNameOf(typeid(T));
        type.cppType = &typeid(T);
        if constexpr (std::is_base_of_v<Component, T>) {
            type.AddComponentFields();
            type.matches = [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; };
            if constexpr (std::is_default_constructible_v<T>)
                type.makeComponent = [] { return std::unique_ptr<Component>(new T()); };
        } else if constexpr (std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>) {
            type.makeAsset = [] { return std::shared_ptr<Asset>(static_cast<Asset*>(new T())); };
        }
        Schema<T>(type).template Inherit<T>();
        return type;
    }();
    return info;
}

template <class T>
concept DescribedRecord = std::is_same_v<SchemaDetail::Root<T>, T> && requires(Schema<T>& schema) {
    T::Describe(schema);
};

template <DescribedRecord T>
void Read(const Node& node, T& record, const ReadContext& context = {}) {
    TypeInfoFor<T>().ReadFields(&record, node, context);
}

template <class T>
AssetStore::Loader LoaderFor() {
    AssetStore::Loader loader{typeid(T)};
    if constexpr (requires { T::Load(std::string()); })
        loader.fromFile = [](const std::string& path) -> std::shared_ptr<Asset> { return T::Load(path); };
    if constexpr (requires(const Node& node) { T::FromNode(node); })
        loader.fromNode = [](const Node& node) -> std::shared_ptr<Asset> { return T::FromNode(node); };
    else if constexpr (!requires { T::Load(std::string()); })
        loader.fromNode = [](const Node& node) { return AssetStore::Build(node, TypeInfoFor<T>()); };
    return loader;
}

template <class T>
AssetRef<T> CheckedAsset(const std::shared_ptr<Asset>& asset) {
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (asset && !typed) Fail("'{}' is not a {}", asset->ResourcePath(), ContentNameOf(typeid(T)));
    return typed;
}

/// The asset at a resource path, loaded on first use. Fails when it is missing or broken.
template <class T>
AssetRef<T> LoadAsset(std::string_view path) {
    return CheckedAsset<T>(AssetStore::Load(LoaderFor<T>(), path));
}

template <class T>
void Read(const Node& node, AssetRef<T>& value, const ReadContext& = {}) {
    value = CheckedAsset<T>(AssetStore::Read(LoaderFor<T>(), node));
}
