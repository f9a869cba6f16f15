/*
 * Turns a profile into JSON text and back by running the profile's own `Serialise` against one of
 * two archives. The writer gathers each named member into an ordered object, which is then dumped;
 * the reader looks each name up in a parsed tree and assigns what it finds. A nested record or
 * list element gets a child archive of its own, so its names are resolved inside its own object
 * only. Reading assigns as it goes, so an exception halfway leaves the members read before it
 * already changed.
 */
#include "Game/SaveData/ProfileArchive.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Game/SaveData/DataProfile.h"

namespace Quorvant::SaveData {
namespace {

/// Written members keep the order in which a record lists them.
using Json = nlohmann::ordered_json;
/// Read members are looked up by name, and a sorted map takes a wide object in n log n where an ordered one
/// takes n squared.
using ReadJson = nlohmann::json;

/// Far deeper than any record nests, and shallow enough that nothing that walks the tree runs out of stack.
constexpr int deepestNesting = 64;

/// Refuses text whose arrays and objects nest deeper than `deepestNesting`, before it is parsed.
void ExpectShallow(std::string_view text) {
    // Brackets are counted, not matched: `[{` reaches 2. Stray or crossed ones are left for the
    // parser to reject.
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (inText) {
            // Steps over the escaped letter, so that `\"` does not end the text and later brackets
            // are not miscounted.
            if (letter == '\\')
                ++at;
            else if (letter == '"')
                inText = false;
        } else if (letter == '"') {
            inText = true;
        } else if (letter == '[' || letter == '{') {
            // The 64th open bracket passes and the 65th throws.
            if (++depth > deepestNesting)
                throw std::runtime_error(
                    fmt::format("it nests deeper than {} arrays or objects", deepestNesting));
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
}

class Writer final : public ProfileArchive {
public:
    Json object = Json::object();

private:
    void Value(const char* name, bool& value) override { object[name] = value; }
    void Value(const char* name, int& value) override { object[name] = value; }
    void Value(const char* name, std::string& value) override { object[name] = value; }
    // An unset optional is still written as a text, not as null, so a later read finds the member
    // and sets the optional.
    void Value(const char* name, std::optional<std::string>& value) override {
        object[name] = value.value_or("");
    }

    // NaN and the infinities become 0, since JSON has no number for them.
    void Value(const char* name, float& value) override {
        // Through the float's shortest text, so that 0.03 is not written as 0.029999999329447746.
        const std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
        double number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        object[name] = number;
    }

    // The child is attached only after its members have run, so an exception leaves no
    // half-written record in the parent.
    void Record(const char* name, const Members& members) override {
        Writer record;
        members(record);
        object[name] = std::move(record.object);
    }

    // The reset is not needed here: the list already has its size, and its elements are only
    // visited.
    void Records(const char* name, std::size_t count, const Reset&, const MembersAt& members) override {
        Json array = Json::array();
        for (std::size_t index = 0; index < count; ++index) {
            Writer record;
            members(index, record);
            array.push_back(std::move(record.object));
        }
        object[name] = std::move(array);
    }
};

// Holds a reference into the parsed tree, not a copy, so the tree must outlive the reader and its
// children.
class Reader final : public ProfileArchive {
public:
    Reader(const ReadJson& object, const char* name) : object(object) {
        Expect(object.is_object(), name, "an object");
    }

private:
    static void Expect(bool holds, const char* name, const char* kind) {
        if (!holds) throw std::runtime_error(fmt::format("'{}' is not {}", name, kind));
    }

    // Compares as a double before anything is narrowed: 2147483648 is refused for an int, and 1e39
    // for a float. `lowest` is needed because a float's `min` is its smallest positive normal
    // value.
    template <class Number>
    static bool Fits(const ReadJson& number) {
        const double value = number.get<double>();
        return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
    }

    // A number written as 3.0 parses as floating point and is refused, even though its value is
    // whole.
    static bool IsInt(const ReadJson& json) { return json.is_number_integer() && Fits<int>(json); }
    static bool IsFloat(const ReadJson& json) { return json.is_number() && Fits<float>(json); }

    // Absent and null both give a null pointer, which callers take as "keep the present value".
    const ReadJson* Find(const char* name) const {
        const auto member = object.find(name);
        return member == object.end() || member->is_null() ? nullptr : &*member;
    }

    template <class T, class Test>
    void Read(const char* name, T& value, Test isOfKind, const char* kind) const {
        const ReadJson* member = Find(name);
        if (!member) return;
        // The test comes before the assignment, so a refused member keeps its old value.
        // `std::invoke` accepts both the member functions of the JSON type and the static tests
        // above.
        Expect(std::invoke(isOfKind, *member), name, kind);
        value = member->get<T>();
    }

    void Value(const char* name, bool& value) override {
        Read(name, value, &ReadJson::is_boolean, "true or false");
    }
    void Value(const char* name, int& value) override { Read(name, value, IsInt, "a 32-bit integer"); }
    void Value(const char* name, float& value) override { Read(name, value, IsFloat, "a number"); }
    void Value(const char* name, std::string& value) override {
        Read(name, value, &ReadJson::is_string, "a text");
    }

    void Value(const char* name, std::optional<std::string>& value) override {
        // Without the check, a missing member would turn an unset optional into a set one.
        if (Find(name)) Value(name, value.emplace());
    }

    void Record(const char* name, const Members& members) override {
        if (const ReadJson* member = Find(name)) {
            Reader record(*member, name);
            members(record);
        }
    }

    void Records(const char* name, std::size_t, const Reset& reset, const MembersAt& members) override {
        // Looks the member up directly, because `Find` would make a null list look like a missing
        // one.
        const auto member = object.find(name);
        if (member == object.end()) return;
        // A list is written as [] when empty, so a null one is damage, not "nothing saved".
        if (member->is_null()) throw std::runtime_error(fmt::format("'{}' is null, not an array", name));
        const ReadJson* array = &*member;
        Expect(array->is_array(), name, "an array");
        // Puts new default elements in place of the old list, so a member missing from an element
        // gets its default and not the value of the record that stood there before.
        reset(array->size());
        for (std::size_t index = 0; index < array->size(); ++index) {
            // Checked here so that the message speaks of the list's elements; the reader's own
            // check would say that the list itself is not an object.
            Expect((*array)[index].is_object(), name, "an array of objects");
            Reader record((*array)[index], name);
            members(index, record);
        }
    }

    const ReadJson& object;
};

}  // namespace

std::string ProfileArchive::ToJson(DataProfile& profile) {
    Writer writer;
    profile.Serialise(writer);
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw and the save
    // would fail.
    return writer.object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ProfileArchive::FromJsonOverwrite(std::string_view text, DataProfile& profile) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // A byte order mark with nothing after it counts as empty too, where the parser would throw.
    if (text.empty() || text == byteOrderMark) return;
    ExpectShallow(text);
    // Malformed text throws here, before any member of the profile has changed.
    const ReadJson root = ReadJson::parse(text);
    Reader reader(root, "the profile");
    profile.Serialise(reader);
}

}  // namespace Quorvant::SaveData
