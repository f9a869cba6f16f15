/*
 * Starts the game from the command line and runs it until it is asked to quit. main settles the
 * options, takes hold of the data folder and hands over to Play, which owns the window, the clock
 * and the engine and drives the frames. Exceptions from either end up in main's handler and give
 * exit code 1.
 */
#include <CLI/CLI.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Runtime/Engine.h"
#include "Engine/Runtime/Scenes.h"
#include "Platform/Files.h"
#include "Platform/Host.h"
#include "Platform/Log.h"
#include "Platform/Opener.h"
#include "Platform/RealClock.h"
#include "Platform/Window.h"

namespace {

void Play(const Platform::Device& device, const Platform::Window::Options& windowOptions) {
    Platform::Window window(windowOptions);
    // Declared before the engine, which keeps a pointer to it, so that the engine is destroyed
    // first.
    Platform::RealClock clock;
    Engine engine({.clock = &clock,
                   .contentFolders = {Platform::FindContentFolder()},
                   .device = device,
                   .seed = static_cast<uint64_t>(clock.UtcNow() * 1000),
                   .screenSize = window.Size(),
                   .screenDpi = window.Dpi(),
                   .drawsFrames = true,
                   .audible = true});
    Platform::Host::Current().opener = std::make_unique<Platform::DesktopOpener>();
    Scenes::Load("Scenes/Main");

    // Queued by hand, so that the first frame already counts the game as focused.
    engine.Queue({Platform::InputEvent::Kind::FocusGained});
    while (!Application::QuitRequested()) {
        clock.WaitForFrame();
        // Input is queued before the frame runs, so the frame can act on it at once.
        for (const Platform::InputEvent& event : window.PollEvents()) engine.Queue(event);
        engine.RunFrame();
        window.Present();
        if (const auto size = Application::TakeFullscreenRequest())
            window.SetFullscreen({size->first, size->second});
    }
}

}  // namespace

int main(int count, char** arguments) try {
    // Comes first because its name and data folder serve as the help text and the default of an
    // option.
    Platform::Device device = Platform::Device::Detect();
    Platform::Window::Options window{.title = device.productName};
    std::string size = "1280x720";

    CLI::App app(device.productName + ": draw lines to bring an ink bottle safely home.", "wendrig");
    app.add_option("--data-dir", device.dataFolder, "Where the player's files are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--size", size, "The window's size")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(Platform::WindowSizeProblem);
    app.add_flag("--fullscreen", window.fullscreen, "Fill the display");
    app.set_version_flag("--version", fmt::format("{} {}", device.productName, Platform::Version()));
    // Returns from main by itself for --help, --version or a bad argument, before any folder is
    // touched or window opened.
    CLI11_PARSE(app, count, arguments);

    window.size = Platform::ParseWindowSize(size);
    Platform::PrepareDataFolder(device.dataFolder);
    // Held for the whole run, before the window opens, so that a second game touches nothing.
    const auto folderHold = Platform::HoldDataFolder(device);
    Play(device, window);
} catch (const std::exception& failure) {
    // Said in a box as well, for a player who started the game from a desktop rather than a terminal.
    Log::Error("{}", failure.what());
    // The `device` of the try block no longer exists in this handler, so the name comes from a new
    // one.
    Platform::ShowErrorBox(Platform::Device().productName, failure.what());
    return 1;
}
