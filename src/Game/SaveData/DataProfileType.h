#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "Game/SaveData/DataProfile.h"

namespace Quorvant::SaveData {

/// A profile class as a run-time value. Each such class names itself in a constant `className`.
struct ProfileClass {
    std::string_view name;
    std::shared_ptr<DataProfile> (*create)();
    /// Whether the profile is of this class or a subclass.
    bool (*includes)(const DataProfile*);
    bool (*isExactly)(const DataProfile&);

    template <std::derived_from<DataProfile> Profile>
    static const ProfileClass& Of() {
        static const ProfileClass described{
            Profile::className, []() -> std::shared_ptr<DataProfile> { return std::make_shared<Profile>(); },
            [](const DataProfile* profile) { return dynamic_cast<const Profile*>(profile) != nullptr; },
            [](const DataProfile& profile) { return typeid(profile) == typeid(Profile); }};
        return described;
    }

    /// Makes a class known to `Named` and `OfProfile`. Returns true, to initialise a constant with.
    static bool Register(const ProfileClass& profileClass);
    /// The registered class of that name, or null.
    static const ProfileClass* Named(std::string_view name);
    /// The profile's own class, which must be registered.
    static const ProfileClass& OfProfile(const DataProfile& profile);
};

/// Names a profile class in a form that can be stored.
class DataProfileType {
public:
    DataProfileType(const ProfileClass* type = nullptr) { SetType(type); }
    /// From a stored name. One that names no class gives no `Type()`.
    explicit DataProfileType(std::string typeName) : typeName(std::move(typeName)) {}

    const std::string& TypeName() const { return typeName; }
    const ProfileClass* Type() const;
    operator const ProfileClass*() const { return Type(); }

    /// Null clears the value.
    void SetType(const ProfileClass* profileClass);
    /// Raises `std::invalid_argument` unless `className` is that of a profile class.
    void SetType(std::string_view className);

private:
    std::string typeName;
    mutable const ProfileClass* type = nullptr;
};

}  // namespace Quorvant::SaveData
