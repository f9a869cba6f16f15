/*
 * Runs an engine for one test on a temporary folder and a clock that the test owns, while a log
 * sink collects errors and warnings. The sink goes in before the first engine starts and comes out
 * after the last has gone, so errors from starting and quitting count too. What is left in
 * `errors` at the end becomes test failures.
 */
#include "Support/TestEngine.h"

#include <gtest/gtest.h>

#include "Engine/Assets/Node.h"
#include "Engine/Assets/Template.h"

TestEngine::TestEngine() {
    previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    setup.clock = &clock;
    setup.contentFolders = {folder / "content", Platform::FindContentFolder()};
    setup.device.dataFolder = folder / "data";
    Restart();
}

TestEngine::~TestEngine() {
    // The engine goes first, while the sink can still record its last errors. The old sink must
    // then return, because the lambda holds `this`.
    engine.reset();
    Log::SetSink(previousSink);
    for (const std::string& error : errors) ADD_FAILURE() << "Logged: " << error;
}

void TestEngine::Write(const std::string& file, const std::string& text) {
    Platform::Files::Replace(folder / ("content/" + file), text);
}

Handle<Object> TestEngine::Load(const std::string& yaml) {
    return AnyTemplate::FromNode(Node::Parse(yaml, "test.yaml")).Instantiate();
}

void TestEngine::Run(int frames) {
    for (int i = 0; i < frames; ++i) engine->RunFrame();
}

int TestEngine::RunUntil(const Predicate& condition, int limit) {
    // The condition is tested before any frame, so 0 means that it already held. With a limit of 2
    // it is tested after 0, 1 and 2 frames.
    for (int frames = 0; frames <= limit; ++frames, Run())
        if (condition()) return frames;
    return -1;
}

void TestEngine::Send(const Platform::InputEvent& event) {
    engine->Queue(event);
    Run();
}

void TestEngine::Restart() {
    // Assigning the new engine directly would build it while the old one was still alive on the
    // same files.
    engine.reset();
    engine = std::make_unique<Engine>(setup);
}

// Taking leaves the list empty, so the destructor does not report errors that a test has taken.
std::vector<std::string> TestEngine::TakeErrors() { return std::exchange(errors, {}); }
std::vector<std::string> TestEngine::TakeWarnings() { return std::exchange(warnings, {}); }
