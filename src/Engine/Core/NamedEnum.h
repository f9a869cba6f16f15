#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose names content files and messages can use. Values are plain integers:
///     NAMED_ENUM(Rarity, Default = -1, Common, Rare, Epic);
#define NAMED_ENUM(Name, ...)                                     \
    enum class Name : int;                                        \
    constexpr const char* EnumText(Name) { return #__VA_ARGS__; } \
    enum class Name : int { __VA_ARGS__ }

/// `NAMED_ENUM` inside a class.
#define NAMED_MEMBER_ENUM(Name, ...)                                     \
    enum class Name : int;                                               \
    friend constexpr const char* EnumText(Name) { return #__VA_ARGS__; } \
    enum class Name : int { __VA_ARGS__ }

template <class E>
concept NamedEnum = requires(E value) {
    EnumText(value);
};

/// The names and numbers of one enum, in the order declared.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumText(E{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;

private:
    explicit EnumTable(std::string_view declaration);

    std::vector<Entry> entries;
};

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
    const auto* entry = EnumTable::Of<E>().Find(static_cast<int>(value));
    return entry ? std::string(entry->name) : std::to_string(static_cast<int>(value));
}

/// The value with that name or number, if there is one.
template <NamedEnum E, class Key>
std::optional<E> FindEnum(const Key& nameOrNumber) {
    const auto* entry = EnumTable::Of<E>().Find(nameOrNumber);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}
