#include "Platform/JsonFile.h"

#include "Platform/Files.h"
#include "Platform/Log.h"

namespace Platform {

std::runtime_error TooDeep() {
    return std::runtime_error(fmt::format("it is nested deeper than {} levels", deepestJson));
}

std::string JsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

Json ParseJsonObject(const std::string& text) {
    Json value = Json::parse(text, [](int depth, Json::parse_event_t event, const Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= deepestJson) throw TooDeep();
        return true;
    });
    if (!value.is_object()) throw std::runtime_error("it is not a JSON object");
    return value;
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
