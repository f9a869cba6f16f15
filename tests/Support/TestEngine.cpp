#include "Support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Assets/Node.h"
#include "Engine/Assets/Template.h"

namespace fs = std::filesystem;

TestEngine::TestEngine() : folder(fs::temp_directory_path() / "wendrig-test-XXXXXX") {
    if (!mkdtemp(folder.data())) Fail("Cannot make the folder '{}'", folder);
    previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    const fs::path project = fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
    setup.clock = &clock;
    setup.contentFolders = {folder + "/content", project / "content"};
    Restart();
}

TestEngine::~TestEngine() {
    engine.reset();
    Log::SetSink(previousSink);
    for (const std::string& error : errors) ADD_FAILURE() << "Logged: " << error;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void TestEngine::Write(const std::string& file, const std::string& text) {
    const fs::path path = fs::path(folder) / "content" / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

Handle<Object> TestEngine::Load(const std::string& yaml) {
    return AnyTemplate::FromNode(Node::Parse(yaml, "test.yaml")).Instantiate();
}

void TestEngine::Run(int frames) {
    for (int i = 0; i < frames; ++i) engine->RunFrame();
}

int TestEngine::RunUntil(const Predicate& condition, int limit) {
    for (int frames = 0; frames <= limit; ++frames, Run())
        if (condition()) return frames;
    return -1;
}

void TestEngine::Send(const Platform::InputEvent& event) {
    engine->Queue(event);
    Run();
}

void TestEngine::Restart() {
    engine.reset();
    engine = std::make_unique<Engine>(setup);
}

std::vector<std::string> TestEngine::TakeErrors() { return std::exchange(errors, {}); }
std::vector<std::string> TestEngine::TakeWarnings() { return std::exchange(warnings, {}); }
