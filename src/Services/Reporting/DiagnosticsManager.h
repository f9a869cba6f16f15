#pragma once

#include <map>
#include <optional>

#include "Engine/Scene/Component.h"

namespace Quorvant::Diagnostics {

/// Keeps the metadata that a crash report carries up to date.
class DiagnosticsManager : public Component {
public:
    using Text = std::optional<std::string>;

    static void Describe(Schema<DiagnosticsManager>& schema);

    /// Gives `key` a fixed value, in place of any dynamic one. An empty key raises an exception.
    void AssignMetaData(const std::string& key, const Text& value);
    /// Gives `key` the function's result, now and at every refresh. An empty key raises an exception.
    void AssignMetaData(const std::string& key, std::function<Text()> value);

    /// Seconds between refreshes; 0 for none.
    float DynamicDataRefreshRate() const { return refreshRate; }
    void SetDynamicDataRefreshRate(float seconds) { refreshRate = std::max(seconds, 0.0f); }
    void SetAppIsPaused(bool paused);
    void SetAppIsQuitting(bool quitting);

private:
    void OnLoaded() override { SetDynamicDataRefreshRate(refreshRate); }
    void OnWake() override;
    void OnFrame() override;
    void OnPauseChanged(bool paused) override { SetAppIsPaused(paused); }
    void OnQuit() override { SetAppIsQuitting(true); }
    void UpdateDynamicMetaData();

    std::map<std::string, std::function<Text()>> dynamicMetaData;
    float refreshRate = 30;
    float updateTimer = 0;
};

}  // namespace Quorvant::Diagnostics
