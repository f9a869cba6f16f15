/*
 * Holds a profile's keyed values in two forms, a typed map for use at run time and a list of text
 * entries for the file, and converts between them. Reads, writes and deletes go through the map,
 * which is built from the list on first use. The list goes stale with the next write, so
 * `SerialiseKeyedData` has to run before the archive takes the list, and
 * `RegenerateKeyedDataLookup` after a load has replaced it. Saving itself is left to the
 * subscribed handlers.
 */
#include "Game/SaveData/DataProfile.h"

#include <cctype>
#include <charconv>

#include "Engine/Core/Strings.h"
#include "Game/SaveData/DataProfileType.h"
#include "Game/SaveData/ProfileArchive.h"
#include "Platform/Log.h"

namespace Quorvant::SaveData {
namespace {

// Initialised for its side effect: it puts the base class in the registry that `Named` and
// `OfProfile` search.
const bool registered = ProfileClass::Register(ProfileClass::Of<DataProfile>());

// Succeeds only when the whole text is one number in range, so that a damaged entry is reported
// instead of half read.
template <class Number>
std::optional<DataProfile::TypedData> ParseExactly(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes no leading plus, so "+5" is read as "5". "+-5" keeps its plus and fails,
    // instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    // Digits, a point and an exponent only: from_chars would also take "inf" and "nan".
    if (text.find_first_not_of("+-.0123456789eE") != text.npos) return std::nullopt;
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // As an int, "12x" stops before the end and "3000000000" is out of range; both give nothing,
    // as does empty text.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<DataProfile::TypedData> ParseBool(std::string_view text) {
    std::string lower(Trimmed(text));
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast to unsigned char.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (lower != "true" && lower != "false") return std::nullopt;
    return lower == "true";
}

std::string ToText(const DataProfile::TypedData& value) {
    // Handled apart because fmt would write "true" in lower case. `ParseBool` ignores case and
    // takes either.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace

void DataProfile::KeyedData::Serialise(ProfileArchive& archive) {
    archive.Field("key", key).Field("type", type).Field("data", data);
}

// The map is not archived, only the list.
void DataProfile::Serialise(ProfileArchive& archive) { archive.Field("keyedData", keyedData); }

DataProfile::Lookup& DataProfile::KeyedDataLookup() {
    if (!keyedDataLookup) RegenerateKeyedDataLookup();
    return *keyedDataLookup;
}

void DataProfile::WriteKeyedInt(std::string_view key, int value) {
    // The argument's type selects the variant's alternative, and with it the type that the file
    // will record.
    KeyedDataLookup()[std::string(key)] = value;
}

void DataProfile::WriteKeyedFloat(std::string_view key, float value) {
    KeyedDataLookup()[std::string(key)] = value;
}

void DataProfile::WriteKeyedString(std::string_view key, std::string value) {
    KeyedDataLookup()[std::string(key)] = std::move(value);
}

void DataProfile::WriteKeyedBool(std::string_view key, bool value) {
    KeyedDataLookup()[std::string(key)] = value;
}

template <class T>
T DataProfile::Read(std::string_view key, T defaultValue) {
    const Lookup& lookup = KeyedDataLookup();
    const auto found = lookup.find(key);
    // get_if gives null for any other alternative, so nothing is converted: an int 3 read as a
    // float gives the default, not 3.0.
    const T* value = found == lookup.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

int DataProfile::ReadKeyedInt(std::string_view key, int defaultValue) { return Read(key, defaultValue); }

float DataProfile::ReadKeyedFloat(std::string_view key, float defaultValue) {
    return Read(key, defaultValue);
}

std::string DataProfile::ReadKeyedString(std::string_view key, std::string defaultValue) {
    return Read(key, std::move(defaultValue));
}

bool DataProfile::ReadKeyedBool(std::string_view key, bool defaultValue) { return Read(key, defaultValue); }

bool DataProfile::ContainsKey(std::string_view key) { return KeyedDataLookup().contains(key); }

bool DataProfile::DeleteKeyedData(std::string_view key) {
    return KeyedDataLookup().erase(std::string(key)) > 0;
}

void DataProfile::DeleteKeyedData() { KeyedDataLookup().clear(); }

bool DataProfile::SaveProfile() {
    // A handler may subscribe or unsubscribe while it runs.
    const std::vector<SaveHandler> handlers = onSaveProfile;
    bool saved = false;
    // `|=` does not short-circuit, so later handlers still run after one has saved.
    for (const SaveHandler& handler : handlers) saved |= handler.handle(*this);
    return saved;
}

void DataProfile::SubscribeOnSaveProfile(const void* owner, OnSaveProfileDel handler) {
    onSaveProfile.push_back({owner, std::move(handler)});
}

void DataProfile::UnsubscribeOnSaveProfile(const void* owner) {
    std::erase_if(onSaveProfile, [&](const SaveHandler& handler) { return handler.owner == owner; });
}

void DataProfile::SerialiseKeyedData() {
    std::vector<KeyedData> entries;
    // Fetching the map through `KeyedDataLookup` parses the old list first if that has not
    // happened yet, so its values are not lost when the list is replaced below. Entries that the
    // parse skipped are absent from the new list.
    for (const auto& [key, value] : KeyedDataLookup()) {
        // The cast relies on the variant and the enum sharing one order: a string has index 2,
        // which is `String`.
        entries.push_back({key, static_cast<KeyedDataType>(value.index()), ToText(value)});
    }
    keyedData = std::move(entries);
}

void DataProfile::RegenerateKeyedDataLookup() {
    // Drops the current map at once, including values written since the last `SerialiseKeyedData`.
    Lookup& lookup = keyedDataLookup.emplace();
    // The first usable entry for a key wins: of "coins" 5 and then "coins" 7, 5 stays. If the
    // first cannot be parsed, the key is still free and the second is taken.
    for (const KeyedData& entry : keyedData) {
        if (!entry.key) {
            Log::Error("{0} contains keyed data with a null key value. Skipping", name);
        } else if (const auto kept = lookup.find(*entry.key); kept != lookup.end()) {
            Log::Error(
                "{0} contains a duplicate key value '{1}'. The following value '{2}' will be dropped in "
                "favour of {3}",
                name, *entry.key, entry.data, ToText(kept->second));
        } else if (std::optional<TypedData> value = ParseEntry(entry)) {
            lookup.emplace(*entry.key, std::move(*value));
        }
    }
}

// The entry's key must be set, since the messages dereference it; the caller has already skipped
// null keys.
std::optional<DataProfile::TypedData> DataProfile::ParseEntry(const KeyedData& entry) const {
    const auto reported = [&](std::optional<TypedData> value, std::string_view kind) {
        if (!value) {
            Log::Error("{0} failed to parse the data '{1}' stored under the key '{2}' to {3}. Skipping", name,
                       entry.data, *entry.key, kind);
        }
        return value;
    };
    switch (entry.type) {
        case KeyedDataType::Int: return reported(ParseExactly<int>(entry.data), "an integer");
        case KeyedDataType::Float: return reported(ParseExactly<float>(entry.data), "a float");
        case KeyedDataType::String: return entry.data;
        case KeyedDataType::Bool: return reported(ParseBool(entry.data), "a bool");
    }
    // Reached when the type holds a number outside the enum, which no case matches.
    Log::Error("{0} contains the keyed data '{1}' with an unknown data type {2}. Skipping", name, *entry.key,
               static_cast<int>(entry.type));
    return std::nullopt;
}

}  // namespace Quorvant::SaveData
