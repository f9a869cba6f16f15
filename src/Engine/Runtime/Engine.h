#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Platform/Device.h"
#include "Platform/InputEvent.h"

namespace Audio {
class Mixer;
}
namespace Platform {
class Clock;
class Host;
}  // namespace Platform

/// What an engine is handed. The same setup and input give the same run.
struct EngineSetup {
    Platform::Clock* clock = nullptr;
    std::vector<std::string> contentFolders;
    /// Its data folder must be set.
    Platform::Device device;
    uint64_t seed = 1;
    Vec2i screenSize{1280, 720};
    float screenDpi = 0;  // 0 when unknown
    /// Draws each frame on the open window, which must outlive the engine. Otherwise only captures draw.
    bool drawsFrames = false;
    /// Opens the sound device, if there is one. Otherwise cues play silently.
    bool audible = false;
};

/// One run of the game: owns the order of a frame. Only one exists at a time, and it starts with all
/// static state (`PerRun`) fresh and with a `Platform::Host` of its own.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tells the components that the player leaves and that the application quits, then destroys the scene.
    ~Engine();

    /// Takes effect in the next frame.
    void Queue(const Platform::InputEvent& event);
    void RunFrame();

private:
    void Handle(const Platform::InputEvent& event);
    void SetFocused(bool value);

    std::unique_ptr<Platform::Host> host;
    std::unique_ptr<Audio::Mixer> mixer;
    std::optional<bool> focused;  // nothing until the first focus event
    std::vector<Platform::InputEvent> events;
    bool drawsFrames = false;
};
