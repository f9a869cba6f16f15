#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Runtime/Engine.h"
#include "Engine/Scene/Component.h"
#include "Platform/Clock.h"
#include "Platform/Files.h"
#include "Platform/Log.h"

/// The real engine on a simulated clock, with the shipped content and an empty scene.
/// An error in the log that the test has not taken fails the test. To stand in for an outside service,
/// assign to `Platform::Host::Current()` before loading what uses it.
class TestEngine {
public:
    TestEngine();
    ~TestEngine();

    /// Adds a content file for this test alone, such as "Props/Door.yaml". It hides a shipped one.
    void Write(const std::string& file, const std::string& text);
    /// Makes an instance of the object written in the YAML text.
    Handle<Object> Load(const std::string& yaml);

    void Run(int frames = 1);
    /// Runs frames until the condition holds. Gives how many, or -1 when `limit` were not enough.
    int RunUntil(const Predicate& condition, int limit = 3600);
    /// Queues the event and runs a frame.
    void Send(const Platform::InputEvent& event);
    /// Quits, and starts an engine with an empty scene on the same files.
    void Restart();

    /// The lines logged at that level since they were last taken.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    /// A folder of this test's own, removed afterwards.
    const std::string& Folder() const { return folder.Path(); }
    /// Where the player's files are, inside `Folder()`.
    const std::string& DataFolder() const { return setup.device.dataFolder; }

    Platform::SimulatedClock clock;
    EngineSetup setup;

private:
    Platform::Files::TempFolder folder;
    std::vector<std::string> errors, warnings;
    Log::Sink previousSink;
    std::unique_ptr<Engine> engine;
};
