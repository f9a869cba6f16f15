#include <unistd.h>

#include <filesystem>

#include "Engine/Core/Failure.h"
#include "Engine/Render/Painter.h"
#include "Engine/Runtime/Engine.h"
#include "Engine/Runtime/Scenes.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/CanvasGroup.h"
#include "Platform/Log.h"
#include "Platform/Window.h"
#include "Screens/Hub/PNL_MainMenu.h"
#include "playtest/Bench/Scenario.h"
#include "playtest/Command.h"

namespace Playtest {
namespace {

bool TitleShows() {
    const auto title = Scene::Root().GetBelow<PNL_MainMenu>();
    return title && title->Get<CanvasGroup>()->alpha > 0;
}

/// Starts as the game's own program does, with sound, and prints the wall clock once the title is drawn.
/// Starts on the given data folder, or a new one.
bool Start(const Options& options, const Command::Values&) {
    Log::SetSink([](Log::Level, std::string_view) {});
    const Platform::Files::TempFolder newFolder;
    const Platform::Window window({.size = options.size, .offscreen = true});
    Platform::SimulatedClock clock;
    EngineSetup setup{.clock = &clock,
                      .contentFolders = {Platform::FindContentFolder()},
                      .device = options.device,
                      .screenSize = options.size,
                      .drawsFrames = true,
                      .audible = true};
    if (setup.device.dataFolder.empty()) setup.device.dataFolder = newFolder.Path();
    Engine engine(setup);
    Scenes::Load("Scenes/Main");
    engine.Queue({Platform::InputEvent::Kind::FocusGained});
    for (int frame = 0; frame == 0 || !TitleShows(); ++frame) {
        if (frame == 60) return false;
        engine.RunFrame();
    }
    Painter::Finish();
    Print(std::to_string(WallTime()));
    return Log::ErrorCount() == 0;
}

const bool registered =
    Command::Register({"start", "For bench: starts up, and prints when the title is drawn", {}, Start});

/// A new process each time, so that loading the libraries counts. Always by the wall clock. With starting
/// files, each start has a copy of them of its own, as the game is started again on what the last run left.
const Scenario firstFrame("firstFrame", [](const Options& options) {
    Samples starts;
    for (int i = 0; i < 5; ++i) {
        const Platform::Files::TempFolder copy;
        if (!options.startingFiles.empty())
            std::filesystem::copy(options.startingFiles, copy.Path(),
                                  std::filesystem::copy_options::recursive);
        const std::string command =
            fmt::format("SDL_AUDIODRIVER=dummy /proc/{}/exe --size {}x{} --data-dir '{}' start", getpid(),
                        options.size.x, options.size.y, copy.Path());
        const double start = WallTime();
        double drawn = 0;
        FILE* output = popen(command.c_str(), "r");
        const bool told = output && std::fscanf(output, "%lf", &drawn) == 1;
        if (!output || pclose(output) != 0 || !told) Fail("the game did not get to its title without errors");
        starts.values.push_back(drawn - start);
    }
    return std::vector<Figure>{{"firstFrame", 600, starts.Median()}};
});

}  // namespace
}  // namespace Playtest
