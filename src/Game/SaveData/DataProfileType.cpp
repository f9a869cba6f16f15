/*
 * Keeps a registry of profile classes, searched by name or by a profile's exact class, and lets a
 * `DataProfileType` turn its stored name into a class through it.
 */
#include "Game/SaveData/DataProfileType.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Quorvant::SaveData {
namespace {

// A function-local static exists from its first use, so constants in other source files can
// register during start-up, whatever order they are initialised in.
std::vector<const ProfileClass*>& Classes() {
    static std::vector<const ProfileClass*> classes;
    return classes;
}

}  // namespace

bool ProfileClass::Register(const ProfileClass& profileClass) {
    // Only the address is kept, so the description must outlive the registry's use, as the static
    // one in `Of` does.
    Classes().push_back(&profileClass);
    return true;
}

const ProfileClass* ProfileClass::Named(std::string_view name) {
    for (const ProfileClass* candidate : Classes()) {
        if (candidate->name == name) return candidate;
    }
    return nullptr;
}

const ProfileClass& ProfileClass::OfProfile(const DataProfile& profile) {
    for (const ProfileClass* candidate : Classes()) {
        if (candidate->isExactly(profile)) return *candidate;
    }
    throw std::logic_error(fmt::format("The class of the profile '{}' is not registered", profile.name));
}

const ProfileClass* DataProfileType::Type() const {
    // Only a hit is cached. An unknown name is searched for again on each call, so it resolves
    // once its class registers.
    if (!type) type = ProfileClass::Named(typeName);
    return type;
}

void DataProfileType::SetType(const ProfileClass* profileClass) {
    type = profileClass;
    typeName = profileClass ? profileClass->name : "";
}

void DataProfileType::SetType(std::string_view className) {
    const ProfileClass* named = ProfileClass::Named(className);
    if (!named) {
        throw std::invalid_argument(
            fmt::format("{0} can't be assigned, doesn't inherit from DataProfile", className));
    }
    SetType(named);
}

}  // namespace Quorvant::SaveData
