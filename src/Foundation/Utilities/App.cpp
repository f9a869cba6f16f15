/*
 * Measures the frame rate, switches the display between two stored resolutions and formats log
 * entries. `OnFrame` gathers rates until the interval runs out, then publishes the mean with its
 * text and colour for the getters to return. `LogEntry` reads its line limit from `Inst`, so an
 * `App` must have woken before an entry with an exception is built.
 */
#include "Foundation/Utilities/App.h"

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"
#include "Engine/Runtime/Scenes.h"
#include "Platform/Log.h"

REGISTER_COMPONENT(App);

namespace {

void FillDisplay(Vec2i resolution) { Application::RequestFullscreen(resolution.x, resolution.y); }

}  // namespace

void App::Describe(Schema<App>& schema) {
    schema.Field("targetFrameRate", &App::targetFrameRate)
        .Field("fpsUpdateInterval", &App::fpsUpdateInterval)
        .Field("showFPS", &App::showFPS)
        .Field("maxLogs", &App::maxLogs)
        .Field("stackTraceLines", &App::stackTraceLines)
        .Field("logErrors", &App::logErrors)
        .Field("logWarnings", &App::logWarnings)
        .Field("logLogs", &App::logLogs)
        .Field("errorColor", &App::errorColor)
        .Field("warningColor", &App::warningColor)
        .Field("logColor", &App::logColor);
}

void App::OnLoaded() {
    // Rounded, because a step stored as a float, such as 0.016667, does not invert to exactly 60.
    const long engineRate = std::lround(1 / Time::step);
    if (targetFrameRate != engineRate)
        Fail("targetFrameRate must be {}: several rules of the game count frames", engineRate);
}

void App::OnFrame() {
    // The same as the time scale over the scaled frame time, but defined while time stands still.
    if (Time::RealDelta() <= 0) return;
    // Sums the rate of each frame, so the result is the mean of rates: frames of 0.02 and 0.01
    // seconds give (50 + 100) / 2 = 75.
    m_accum += 1 / Time::RealDelta();
    m_timeLeft -= Time::Delta();
    ++m_frames;
    // `m_timeLeft` starts at 0, so the first measured frame publishes at once.
    if (m_timeLeft > 0) return;

    const float mean = m_accum / static_cast<float>(m_frames);
    // The text is rebuilt only when the mean changes.
    if (mean != fps) {
        fps = mean;
        m_fpsFormat = fmt::format("{:.2f} FPS", mean);
        m_color = mean < 30 ? red : mean < 55 ? yellow : green;
    }
    m_accum = 0;
    m_frames = 0;
    m_timeLeft = fpsUpdateInterval;
}

void App::SetNewRes() { FillDisplay(*NewRes); }

void App::SetOldRes() { FillDisplay(*OldRes); }

App::LogEntry::LogEntry(std::string logString, std::string stackTrace, Log::Level type)
    : logString(std::move(logString)), stackTrace(std::move(stackTrace)), type(type) {
    // `this->` matters here: the parameters of the same name have already been moved from.
    const bool isException = !this->stackTrace.empty() && type == Log::Level::Error;
    // Indexed by the level's numeric value, so the order must match `Log::Level`.
    constexpr const char* names[] = {"Log", "Warning", "Error"};
    guiString =
        fmt::format("{}: {}", isException ? "Exception" : names[static_cast<int>(type)], this->logString);
    if (!isException) return;
    const std::vector<std::string_view> lines = Split(this->stackTrace, '\n');
    for (int i = 0; i < Inst->stackTraceLines && i < std::ssize(lines); ++i)
        guiString.append("\n").append(lines[i]);
}

void VaskUtils::CollectGarbage() { Content::UnloadUnused(); }

void VaskUtils::ReloadScene() { Scenes::Reload(); }
