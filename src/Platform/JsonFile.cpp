/*
 * Reads and writes JSON objects, with two ways to read. `ParseJsonObject` builds the whole tree,
 * while `ReadFlatJsonObject` streams the text through a `FlatReader` that passes on top-level
 * members only. Both refuse a 65th level of nesting, and both report bad text by an exception;
 * `WriteJsonFile` instead turns a file error into a log line and false.
 */
#include "Platform/JsonFile.h"

#include <climits>

#include "Platform/Files.h"
#include "Platform/Log.h"

namespace Platform {
namespace {

std::runtime_error NotAnObject() { return std::runtime_error("it is not a JSON object"); }

/// Hands on the members of the top level as they come, and follows only the depth of what is nested in them.
class FlatReader : public nlohmann::json_sax<nlohmann::json> {
public:
    using Take = std::function<void(std::string& key, FlatJsonValue value)>;

    explicit FlatReader(const Take& take) : take(take) {}

    bool null() override { return Hand({}); }
    bool boolean(bool) override { return Hand({}); }
    bool number_integer(number_integer_t value) override { return Hand(std::int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override {
        // 9223372036854775807 still fits and stays whole; 9223372036854775808 is handed on as a
        // double.
        if (value <= static_cast<number_unsigned_t>(INT64_MAX)) return Hand(static_cast<std::int64_t>(value));
        return Hand(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Hand(value); }
    bool string(string_t& value) override { return Hand(std::move(value)); }
    bool binary(binary_t&) override { return Hand({}); }
    bool key(string_t& name) override {
        // In {"a": {"b": 1}} only "a" is kept: "b" arrives at depth 2 and must not replace the
        // name of the member being read.
        if (depth == 1) current = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        if (depth == 0) throw NotAnObject();
        return Open();
    }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // The parser reports a syntax error by this call alone. Since the other handlers return
        // true or throw, the result of `sax_parse` carries no news.
        throw std::runtime_error(error.what());
    }

private:
    bool Open() {
        // A nested array or object is handed on here, as an empty value, while the depth is still
        // 1. What is inside it comes at depth 2 or more, where `Hand` ignores it.
        if (depth == 1) Hand({});
        if (++depth > deepestJson) throw TooDeep();
        return true;
    }
    bool Close() {
        --depth;
        return true;
    }
    bool Hand(FlatJsonValue value) {
        if (depth == 0) throw NotAnObject();
        if (depth == 1) take(current, std::move(value));
        return true;
    }

    const Take& take;
    int depth = 0;
    std::string current;
};

}  // namespace

std::runtime_error TooDeep() {
    return std::runtime_error(fmt::format("it is nested deeper than {} levels", deepestJson));
}

std::string JsonText(const Json& value, int indent) {
    // The default error handler would throw on a byte that is not UTF-8, and `WriteJsonFile` does
    // not catch that kind of exception.
    return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

Json ParseJsonObject(const std::string& text) {
    Json value = Json::parse(text, [](int depth, Json::parse_event_t event, const Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost object opens at depth 0, so levels 1 to 64 pass and the 65th, at depth 64,
        // is refused.
        if (opens && depth >= deepestJson) throw TooDeep();
        return true;
    });
    if (!value.is_object()) throw NotAnObject();
    return value;
}

// Members that come before an error have already reached `take`, so a caller that catches the
// exception must discard them itself.
void ReadFlatJsonObject(const std::string& text,
                        const std::function<void(std::string& key, FlatJsonValue value)>& take) {
    FlatReader reader(take);
    nlohmann::json::sax_parse(text, &reader);
}

bool ReadFlatJsonFile(const std::string& path, std::size_t limit,
                      const std::function<void(std::string& key, FlatJsonValue value)>& take) {
    const auto text = Files::Read(path, limit);
    if (text) ReadFlatJsonObject(*text, take);
    return text.has_value();
}

bool WriteJsonFile(const std::string& path, const Json& value) {
    try {
        Files::Replace(path, JsonText(value, 2) + "\n");
        return true;
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace Platform
