#include "Platform/Services/Analytics.h"

#include <filesystem>

#include "Platform/Files.h"
#include "Platform/JsonFile.h"
#include "Platform/Log.h"
#include "Platform/Services/LaterQueue.h"

namespace Platform {
namespace {

bool IsEvent(std::string_view line) { return line.starts_with('{') && Json::accept(line); }

/// The newest events of `text` whose lines fit in `budget` bytes together, oldest first. A line without its
/// end, as a kill in the middle of adding one leaves the last, or one that is not a JSON object is dropped.
std::string NewestEvents(std::string_view text, size_t budget) {
    constexpr size_t none = std::string_view::npos;
    std::vector<std::string_view> kept;
    size_t size = 0;
    for (size_t end = text.rfind('\n'); end != none;) {
        const size_t before = end == 0 ? none : text.rfind('\n', end - 1);
        const size_t begin = before == none ? 0 : before + 1;
        const std::string_view line = text.substr(begin, end + 1 - begin);
        if (IsEvent(line.substr(0, line.size() - 1))) {
            if (size + line.size() > budget) break;
            kept.push_back(line);
            size += line.size();
        }
        end = before;
    }
    std::string newest;
    newest.reserve(size);
    for (auto line = kept.rbegin(); line != kept.rend(); ++line) newest += *line;
    return newest;
}

}  // namespace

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
        if (!std::exchange(tidied, true)) Tidy();
        if (Files::Append(path, JsonText(event) + "\n") > maxBytes) Rewrite(maxBytes / 2);
    } catch (const std::system_error& error) {
        Log::Warning("The analytics event '{}' is lost: {}", name, error.what());
    }
}

void LocalAnalytics::Tidy() {
    namespace fs = std::filesystem;
    const fs::file_type kind = fs::symlink_status(path).type();
    if (kind == fs::file_type::regular) {
        std::optional<std::string> text;
        try {
            text = Files::Read(path, maxBytes);
        } catch (const std::system_error&) {
        }
        // A kill in the middle of adding an event leaves the last line without its end.
        if (text && (text->empty() || text->ends_with('\n'))) return;
    } else if (kind != fs::file_type::symlink) {
        // Nothing there yet, or something that adding an event refuses, and says so.
        return;
    }
    // The events are kept in a file of their own, and do not follow a link elsewhere.
    Rewrite(maxBytes);
}

void LocalAnalytics::Rewrite(size_t budget) {
    std::string text;
    // What a link points at is some other file's, and is not read into this one.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path))) {
        Log::Warning("{} is a link, which is replaced by a file of its own for the analytics", path);
    } else {
        try {
            text = Files::Read(path, 2 * maxBytes).value_or("");
        } catch (const std::system_error& error) {
            Log::Warning("The analytics kept so far are dropped: {}", error.what());
        }
    }
    Files::Replace(path, NewestEvents(text, budget));
}

}  // namespace Platform
