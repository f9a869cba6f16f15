/*
 * Parses the text of an enum's declaration into names and numbers, counting as the compiler does,
 * and finds entries by a search in declared order.
 */
#include "Engine/Core/NamedEnum.h"

#include "Engine/Core/Strings.h"

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (std::string_view item : Split(declaration, ',')) {
        const size_t equals = item.find('=');
        // Base 0 also accepts 0x numbers. "Default = -1, Common" gives -1, then 0.
        if (equals != item.npos) next = std::stoi(std::string(item.substr(equals + 1)), nullptr, 0);
        const std::string_view name = Trimmed(item.substr(0, equals));
        if (!name.empty()) entries.push_back({name, next++});
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    // When two names share a value, the one declared first is found.
    for (const Entry& entry : entries)
        if (entry.value == value) return &entry;
    return nullptr;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    for (const Entry& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}
