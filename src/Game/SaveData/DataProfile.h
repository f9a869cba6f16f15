#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quorvant::SaveData {

class ProfileArchive;

/// Base of every saved profile. Besides its own fields, a profile holds small typed values under
/// case-sensitive keys, so that any part of the game can keep a flag or a counter in the save file.
class DataProfile {
public:
    /// Answers whether it saved the profile.
    using OnSaveProfileDel = std::function<bool(DataProfile&)>;
    enum class KeyedDataType { Int, Float, String, Bool };

    /// A keyed value as the file holds it.
    struct KeyedData {
        std::optional<std::string> key;
        KeyedDataType type = KeyedDataType::Int;
        std::string data;

        void Serialise(ProfileArchive& archive);
    };
    /// A keyed value at run time. The alternatives are in the order of `KeyedDataType`.
    using TypedData = std::variant<int, float, std::string, bool>;

    static constexpr std::string_view className = "Quorvant.SaveData.DataProfile";

    DataProfile() = default;
    DataProfile(const DataProfile&) = delete;
    DataProfile& operator=(const DataProfile&) = delete;
    virtual ~DataProfile() = default;

    /// A write replaces whatever the key held, of any type, and reaches the file with the next save.
    void WriteKeyedInt(std::string_view key, int value);
    void WriteKeyedFloat(std::string_view key, float value);
    void WriteKeyedString(std::string_view key, std::string value);
    void WriteKeyedBool(std::string_view key, bool value);

    /// A read gives `defaultValue` when the key is missing or holds another type.
    int ReadKeyedInt(std::string_view key, int defaultValue = 0);
    float ReadKeyedFloat(std::string_view key, float defaultValue = 0);
    std::string ReadKeyedString(std::string_view key, std::string defaultValue = {});
    bool ReadKeyedBool(std::string_view key, bool defaultValue = false);

    bool ContainsKey(std::string_view key);
    /// Removes one value; false when there was none.
    bool DeleteKeyedData(std::string_view key);
    /// Removes every keyed value.
    void DeleteKeyedData();

    /// Asks every save handler, in order, to save this profile now; true when any of them did.
    bool SaveProfile();
    /// Adds a save handler, until `owner` unsubscribes.
    void SubscribeOnSaveProfile(const void* owner, OnSaveProfileDel handler);
    void UnsubscribeOnSaveProfile(const void* owner);

    /// Whether the data manager owns this profile.
    bool IsManaged() const { return isManaged; }
    void SetIsManaged(bool managed) { isManaged = managed; }

    /// Lists the members of the file, in order. An override calls the base first.
    virtual void Serialise(ProfileArchive& archive);
    /// Brings the serialised members up to date before a save. An override calls the base first.
    virtual void ProcessPreSerialisation() { SerialiseKeyedData(); }
    /// Rebuilds the run-time state after a load. An override calls the base first.
    virtual void ProcessPostDeserialisation() { RegenerateKeyedDataLookup(); }

    /// Turns the keyed values into their file form.
    void SerialiseKeyedData();
    /// Reads the keyed values from their file form, logging and skipping bad entries.
    void RegenerateKeyedDataLookup();

    /// How the log names this profile.
    std::string name = "profile";

private:
    using Lookup = std::map<std::string, TypedData, std::less<>>;
    struct SaveHandler {
        const void* owner;
        OnSaveProfileDel handle;
    };

    Lookup& KeyedDataLookup();
    template <class T>
    T Read(std::string_view key, T defaultValue);
    std::optional<TypedData> ParseEntry(const KeyedData& entry) const;

    std::vector<KeyedData> keyedData;
    std::optional<Lookup> keyedDataLookup;
    std::vector<SaveHandler> onSaveProfile;
    bool isManaged = false;
};

}  // namespace Quorvant::SaveData
