/*
 * Keeps the registered component and asset types, and sets an object's members from content
 * through a type's list of fields. Registration files a type under its name and its C++ type, and
 * the static lookups read those same maps. Fields and operations are appended to a type, and
 * searches run from the end of the list. Reading a map goes through that search too, so lookup and
 * reading agree on which of two fields with one name counts.
 */
#include "Engine/Assets/TypeInfo.h"

#include <typeindex>
#include <unordered_map>

#include "Engine/Assets/ReadObserver.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Scene/TypeName.h"

namespace {

using TypesByName = std::map<std::string, const TypeInfo*, std::less<>>;

// Holds addresses only, so a registered `TypeInfo` must stay in place for as long as lookups can
// happen.
struct Registry {
    TypesByName components, assets;
    std::unordered_map<std::type_index, const TypeInfo*> byCppType;
};

// Built on the first call, so types can be registered while other files' statics are still being
// initialised.
Registry& Registered() {
    static Registry registry;
    return registry;
}

const TypeInfo* Find(const TypesByName& types, std::string_view name) {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

/// The last of that name, so that a derived type's entry hides its base's.
template <class Member>
const Member* FindMember(const std::vector<std::unique_ptr<Member>>& members, std::string_view name) {
    for (auto member = members.rbegin(); member != members.rend(); ++member)
        if ((*member)->name == name) return member->get();
    return nullptr;
}

}  // namespace

const TypeInfo* TypeInfo::FindComponent(std::string_view name) { return Find(Registered().components, name); }
const TypeInfo* TypeInfo::FindAsset(std::string_view name) { return Find(Registered().assets, name); }

const TypeInfo* TypeInfo::Of(const Component& component) {
    // The match is exact: a class that is not registered itself gives null, even if its base is
    // registered.
    const auto found = Registered().byCppType.find(typeid(component));
    return found == Registered().byCppType.end() ? nullptr : found->second;
}

bool TypeInfo::Register(const TypeInfo& type) {
    // `matches` decides the kind, so it must be set before registering, as must `cppType`, which
    // is dereferenced below. A component and an asset may share a name.
    TypesByName& types = type.matches ? Registered().components : Registered().assets;
    if (!types.emplace(type.name, &type).second) Fail("Two types are registered as '{}'", type.name);
    Registered().byCppType[*type.cppType] = &type;
    return true;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const { return FindMember(fields, field); }

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const TypesByName* kind : {&Registered().components, &Registered().assets})
        for (const auto& [name, type] : *kind) types.push_back(type);
    return types;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    return FindMember(operations, operation);
}

const MemberInfo* TypeInfo::FindBindable(std::string_view member) const {
    const MemberInfo* operation = FindOperation(member);
    return operation ? operation : FindField(member);
}

void TypeInfo::ReadFields(void* target, const Node& map, const ReadContext& context) const {
    // Unknown keys are looked for before anything is applied, so a misspelt one fails with the
    // target still untouched.
    for (const Node& entry : map.Entries()) {
        if (FindField(entry.key)) continue;
        std::string known;
        for (const auto& field : fields) known += " " + field->name;
        entry.Fail("{} has no field '{}'; it has:{}", name, entry.key, known);
    }
    for (const auto& field : fields) {
        const Node* value = map.Find(field->name);
        // Of two fields with one name only the last is applied. With a base's "speed" at index 0
        // and a derived one at index 3, the search gives index 3, so index 0 is skipped.
        if (!value || value->IsNull() || FindField(field->name) != field.get()) continue;
        BlamingNode(*value, [&] { field->Apply(target, *value, context); });
    }
    if (auto* observer = ReadObserver::Current()) observer->OnFields(*this, map, context);
}

void TypeInfo::AddField(std::string_view field, std::unique_ptr<FieldInfo> info) {
    // `info` must not be null, because its name is set through the pointer just stored.
    fields.emplace_back(std::move(info))->name = field;
}

void TypeInfo::AddOperation(std::string_view operation, std::unique_ptr<OperationInfo> info) {
    operations.emplace_back(std::move(info))->name = operation;
}

void TypeInfo::AddComponentFields() {
    Schema<Component>(*this).Property("enabled", &Component::Enabled, &Component::SetEnabled);
}

std::string ContentNameOf(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Cuts at the last colon: "Game::Door" has it at index 5, so the name is "Door" from index 6.
    const size_t colon = name.rfind(':');
    return colon == name.npos ? name : name.substr(colon + 1);
}
