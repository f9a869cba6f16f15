#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quorvant::SaveData {

class DataProfile;

/// Carries the members of a record to or from JSON, so that a record lists them once for both ways, in
/// `void Serialise(ProfileArchive&)`. On reading, a missing member, or a null one other than a list, keeps
/// its value, and unknown members are ignored; a member of the wrong type, a null list and text that nests
/// too deep raise an exception that names the fault.
class ProfileArchive {
public:
    /// The profile's serialised members as compact JSON.
    static std::string ToJson(DataProfile& profile);
    /// Overwrites the members that the text holds. Empty text changes nothing.
    static void FromJsonOverwrite(std::string_view text, DataProfile& profile);

    virtual ~ProfileArchive() = default;

    /// A bool, number, enum or text, a record, or a list of records.
    template <class T>
    ProfileArchive& Field(const char* name, T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Value(name, number);
            value = static_cast<T>(number);
        } else if constexpr (requires { value.Serialise(*this); }) {
            Record(name, [&](ProfileArchive& archive) { value.Serialise(archive); });
        } else if constexpr (requires { value.front().Serialise(*this); }) {
            Records(
                name, value.size(), [&](std::size_t count) { value = T(count); },
                [&](std::size_t index, ProfileArchive& archive) { value[index].Serialise(archive); });
        } else {
            Value(name, value);
        }
        return *this;
    }

protected:
    using Members = std::function<void(ProfileArchive&)>;
    using Reset = std::function<void(std::size_t count)>;
    using MembersAt = std::function<void(std::size_t index, ProfileArchive&)>;

    virtual void Value(const char* name, bool& value) = 0;
    virtual void Value(const char* name, int& value) = 0;
    virtual void Value(const char* name, float& value) = 0;
    virtual void Value(const char* name, std::string& value) = 0;
    virtual void Value(const char* name, std::optional<std::string>& value) = 0;
    virtual void Record(const char* name, const Members& members) = 0;
    virtual void Records(const char* name, std::size_t count, const Reset& reset,
                         const MembersAt& members) = 0;
};

}  // namespace Quorvant::SaveData
