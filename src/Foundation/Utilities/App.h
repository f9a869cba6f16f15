#pragma once

#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Component.h"

namespace Log {
enum class Level;
}

/// The application object. It measures the frame rate and can change the display's resolution.
class App : public Component {
public:
    /// One line of the log as an on-screen display would show it.
    struct LogEntry {
        /// A stack trace marks an exception; its first `stackTraceLines` lines are shown too.
        LogEntry(std::string logString, std::string stackTrace, Log::Level type);

        std::string logString, stackTrace;
        Log::Level type;
        std::string guiString;
    };

    static constexpr Color yellow{1, 0.92156863f, 0.015686275f, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};

    static void Describe(Schema<App>& schema);
    static inline Handle<App> Inst;

    /// The mean frame rate over the last `fpsUpdateInterval`.
    static float FPS() { return Inst ? Inst->fps : 0; }
    /// That rate as a text, and as red below 30, yellow below 55 and green above.
    const std::string& FpsText() const { return m_fpsFormat; }
    Color FpsColor() const { return m_color; }

    /// Each fills the display at that resolution.
    static void SetNewRes();
    static void SetOldRes();
    static inline PerRun<Vec2> OldRes, NewRes;

private:
    void OnLoaded() override;
    void OnWake() override { Inst = this; }
    void OnFrame() override;

    int targetFrameRate = 60;
    float fpsUpdateInterval = 0.5f;  // seconds

    // For an on-screen log.
    bool showFPS = false, logErrors = true, logWarnings = true, logLogs = true;
    int maxLogs = 20, stackTraceLines = 3;
    Color errorColor = red, warningColor = yellow, logColor = Color::White();

    float fps = 60, m_accum = 0, m_timeLeft = 0;
    int m_frames = 0;
    std::string m_fpsFormat;
    Color m_color = green;
};

namespace VaskUtils {

/// Frees the assets and templates that nothing refers to any more.
void CollectGarbage();
/// Loads the active scene afresh, at the end of this frame.
void ReloadScene();

}  // namespace VaskUtils
