/*
 * Passes key and text pairs to the crash reporter, either once or again at intervals. Fixed values
 * are sent and not kept, while functions stay in a map that the frame update walks whenever the
 * refresh time has passed. The pause and quit states go through the same path as fixed values.
 */
#include "Services/Reporting/DiagnosticsManager.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Platform/Host.h"
#include "Platform/Log.h"
#include "Platform/Services/CrashReports.h"

namespace Quorvant::Diagnostics {
namespace {

void RequireKey(const std::string& key) {
    if (key.empty()) throw std::invalid_argument("The meta-data key must not be empty");
}

void Report(const std::string& key, const DiagnosticsManager::Text& text) {
    Platform::Host::Current().crashReports->SetMetadata(key, text);
}

}  // namespace

REGISTER_COMPONENT(DiagnosticsManager);

void DiagnosticsManager::Describe(Schema<DiagnosticsManager>& schema) {
    schema.Field("dynamicDataRefreshRate", &DiagnosticsManager::refreshRate);
}

void DiagnosticsManager::AssignMetaData(const std::string& key, const Text& value) {
    RequireKey(key);
    // Without this the next refresh would overwrite the fixed value with the old function's
    // result.
    dynamicMetaData.erase(key);
    Report(key, value);
}

void DiagnosticsManager::AssignMetaData(const std::string& key, std::function<Text()> value) {
    RequireKey(key);
    // An empty function is stored too; it reports no value now, and refreshes pass over it.
    dynamicMetaData[key] = value;
    Report(key, value ? value() : std::nullopt);
}

void DiagnosticsManager::SetAppIsPaused(bool paused) {
    AssignMetaData("application_paused", paused ? "True" : "False");
}

void DiagnosticsManager::SetAppIsQuitting(bool quitting) {
    AssignMetaData("application_quitting", quitting ? "True" : "False");
}

void DiagnosticsManager::OnWake() {
    SetAppIsPaused(false);
    SetAppIsQuitting(false);
}

void DiagnosticsManager::OnFrame() {
    if (refreshRate == 0) return;
    updateTimer += Time::Delta();
    // At the default rate of 30, the refresh runs on the first frame at which the summed frame
    // times reach 30 seconds.
    if (refreshRate <= updateTimer) UpdateDynamicMetaData();
}

void DiagnosticsManager::UpdateDynamicMetaData() {
    // A copy, because a function may itself assign metadata.
    for (const auto& [key, value] : decltype(dynamicMetaData)(dynamicMetaData)) {
        // Caught for each entry, so one failing function neither stops the others nor keeps the
        // timer from being reset.
        try {
            if (value) Report(key, value());
        } catch (const std::exception& error) {
            Log::Error("Unable to update the dynamic meta-data for '{}' as an exception occurred. {}", key,
                       error.what());
        }
    }
    updateTimer = 0;
}

}  // namespace Quorvant::Diagnostics
