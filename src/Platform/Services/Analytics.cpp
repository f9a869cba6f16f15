#include "Platform/Services/Analytics.h"

#include "Platform/Files.h"
#include "Platform/JsonFile.h"
#include "Platform/Log.h"
#include "Platform/Services/LaterQueue.h"

namespace Platform {

std::string_view NameOf(Analytics::DependencyStatus status) {
    using enum Analytics::DependencyStatus;
    return status == Available             ? "Available"
           : status == UnavailableDisabled ? "UnavailableDisabled"
                                           : "UnavailableOther";
}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    later.Post([onChecked = std::move(onChecked)] { onChecked(DependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!collecting) return;
    Json event = {{"event", name}, {"params", Json::object()}};
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["params"][parameter.name] = value; }, parameter.value);
    }
    try {
        std::string lines = Files::Read(path).value_or("") + JsonText(event) + "\n";
        if (lines.size() > maxBytes) lines.erase(0, lines.find('\n', lines.size() - maxBytes / 2) + 1);
        Files::Replace(path, lines);
    } catch (const std::system_error& error) {
        Log::Warning("The analytics event '{}' is lost: {}", name, error.what());
    }
}

}  // namespace Platform
