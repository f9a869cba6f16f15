#include "Platform/JsonFile.h"

#include "Platform/Files.h"
#include "Platform/Log.h"

namespace Platform {

std::string JsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

Json ParseJsonObject(const std::string& text) {
    Json value = Json::parse(text);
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
