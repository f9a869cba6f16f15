#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

/// Small device-level values by key, kept as one flat JSON object.
/// A read gives its fallback when the key is missing or holds another type.
class Preferences {
public:
    /// Far more than the store ever holds, and few enough keys to read at once.
    static constexpr std::size_t largestFile = 1 << 20;

    /// Loads the file, if any. A key that holds neither a number nor a text is left out with a warning.
    /// A file that is not one JSON object, is larger than `largestFile` or is not a regular file is reported
    /// and set aside, and the store starts empty.
    explicit Preferences(std::string path);

    int GetInt(std::string_view key, int fallback = 0) const;
    /// Also reads a whole number.
    float GetFloat(std::string_view key, float fallback = 0) const;
    /// A whole number, also one kept as a text ("3") or with a point (3.0); `fallback` when the key is
    /// missing, and nothing, with a warning that names the file and the key, when it holds anything else.
    std::optional<int> GetWhole(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    /// The file, for a message that names it.
    const std::string& Path() const { return path; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Writes the file if anything changed; a failure is logged. Also happens when the player leaves.
    void Save();

private:
    using Value = std::variant<int, double, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

}  // namespace Platform
