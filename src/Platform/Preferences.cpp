/*
 * Keeps the preferences in a map in memory and touches the file only on construction and in
 * `Save`. `Load` sorts the members of the file into ints, doubles and texts, and the getters
 * differ in how far they convert between these. The setters go through `Set`, which marks the
 * store as changed; without that mark `Save` writes nothing.
 */
#include "Platform/Preferences.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include "Platform/Files.h"
#include "Platform/JsonFile.h"
#include "Platform/Log.h"

namespace Platform {
namespace {

/// More keys than this are left out of the warning's list.
constexpr int namedSkips = 10;

}  // namespace

Preferences::Preferences(std::string path) : path(std::move(path)) {
    try {
        Load();
    } catch (const std::exception& damage) {
        // The text is read in one pass, so members ahead of the damage are in the map by now.
        // `changed` stays false: until something is set, `Save` writes no new file.
        values.clear();
        Log::Error("The preferences in {} cannot be read: {}", this->path, damage.what());
        try {
            Log::Warning("The file is kept as {}", Files::SetAside(this->path));
        } catch (const std::system_error& error) {
            Log::Error("{}", error.what());
        }
    }
}

void Preferences::Load() {
    std::vector<std::string> skipped;
    ReadFlatJsonFile(path, largestFile, [&](std::string& key, FlatJsonValue value) {
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            // A whole number beyond int is kept as a double: 3000000000 is then read by
            // `GetFloat`, while `GetInt` gives its fallback.
            if (*whole >= INT_MIN && *whole <= INT_MAX)
                values.insert_or_assign(key, static_cast<int>(*whole));
            else
                values.insert_or_assign(key, static_cast<double>(*whole));
        } else if (auto* number = std::get_if<double>(&value)) {
            values.insert_or_assign(key, *number);
        } else if (auto* text = std::get_if<std::string>(&value)) {
            values.insert_or_assign(key, std::move(*text));
        } else {
            // The later of two values under one key is the one that holds.
            values.erase(key);
            skipped.push_back(key);
        }
    });
    for (int i = 0; i < std::min<int>(std::ssize(skipped), namedSkips); ++i)
        Log::Warning("The preference '{}' in {} is neither a number nor a text, and is left out", skipped[i],
                     path);
    // With 12 keys skipped, ten are named above and this line counts the other 2.
    if (std::ssize(skipped) > namedSkips)
        Log::Warning("{} other preferences in {} are left out as well", std::ssize(skipped) - namedSkips,
                     path);
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    // A missing key and a value of another type both give null. The pointer leads into the map, so
    // it holds only until that entry is replaced or erased.
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

// Nothing is converted here: for 3.0 in the file this gives the fallback, where `GetWhole` gives
// 3.
int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const double* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::optional<int> Preferences::GetWhole(std::string_view key, int fallback) const {
    // `Find` would not do, as it cannot tell a missing key, which gives the fallback, from an
    // unsuitable value, which gives nothing.
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const int* whole = std::get_if<int>(&found->second)) return *whole;
    // The range is checked before the cast, which is undefined for a double that no int can hold.
    // 2.5 fails the test for a whole number, and 2147483648.0 the one for the range.
    if (const double* number = std::get_if<double>(&found->second);
        number && std::trunc(*number) == *number && *number >= INT_MIN && *number <= INT_MAX)
        return static_cast<int>(*number);
    if (const std::string* text = std::get_if<std::string>(&found->second)) {
        int whole = 0;
        const char* end = text->data() + text->size();
        // The number must take up the entire text: "3" and "-3" pass, but "3 ", "+3", "3.0" and an
        // empty text do not, nor does one too large for an int.
        if (const auto [at, error] = std::from_chars(text->data(), end, whole);
            error == std::errc() && at == end)
            return whole;
    }
    Log::Warning("The preference '{}' in {} is not a whole number, and is left out", key, path);
    return std::nullopt;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const { return values.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no such numbers: one of them would make the whole file unreadable.
    if (!std::isfinite(value)) return Log::Error("The preference '{}' cannot hold {}", key, value);
    // Widening is exact, so the float comes back unchanged, though 0.1f shows in the file as
    // 0.10000000149011612.
    Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

// Erasing a key that is not there leaves the mark alone, and `|=` keeps one set by an earlier
// change.
void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::Save() {
    if (!changed) return;
    Json stored = Json::object();
    // The keys are unique and in order already: looking each one up in the object would cost a pass over it.
    auto& members = stored.get_ref<Json::object_t&>();
    members.reserve(values.size());
    for (const auto& [key, held] : values)
        std::visit([&](const auto& value) { members.emplace_back(key, value); }, held);
    // After a failed write the mark stays, so the next `Save` tries again.
    changed = !WriteJsonFile(path, stored);
}

}  // namespace Platform
