#include "Platform/Preferences.h"

#include <climits>
#include <cmath>

#include "Platform/Files.h"
#include "Platform/JsonFile.h"
#include "Platform/Log.h"

namespace Platform {

Preferences::Preferences(std::string path) : path(std::move(path)) {
    try {
        Load();
    } catch (const std::exception& damage) {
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
    const auto text = Files::Read(path);
    if (!text) return;
    const Json stored = ParseJsonObject(*text);
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (!value.is_number()) {
            throw std::runtime_error(fmt::format("'{}' is neither a number nor a text", key));
        } else if (const double number = value;
                   value.is_number_integer() && number >= INT_MIN && number <= INT_MAX) {
            values[key] = value.get<int>();
        } else {
            values[key] = number;
        }
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const double* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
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
    Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::Save() {
    if (!changed) return;
    Json stored = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    changed = !WriteJsonFile(path, stored);
}

}  // namespace Platform
