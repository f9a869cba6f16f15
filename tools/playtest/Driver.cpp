/*
 * Plays the game inside this process, frame by frame, on a clock that the driver owns. `Restart`
 * makes the engine and loads the scene. Input goes through `Send`, which queues an event and lets
 * `Wait` run the game on, so its effect can be seen when the call returns. Once the game asks to
 * quit, `Wait` drops the engine, and calls that need it fail until the next `Restart`. The data
 * folder stays the same throughout, so saved games carry over.
 */
#include "playtest/Driver.h"

#include <cstdlib>
#include <filesystem>

#include "Engine/Core/Application.h"
#include "Engine/Core/Failure.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Texture.h"
#include "Engine/Runtime/Engine.h"
#include "Engine/Runtime/Scenes.h"
#include "Platform/Host.h"
#include "Platform/Log.h"
#include "Platform/Opener.h"
#include "Platform/Window.h"

namespace Playtest {

using Kind = Platform::InputEvent::Kind;

// The log's count may already include errors from before this driver, so `Errors` subtracts them.
Driver::Driver(Options chosen) : options(std::move(chosen)), earlierErrors(Log::ErrorCount()) {
    // Software GL would keep compiled shaders under the user's home folder, from a thread that can still be
    // writing as the run exits, which the leak check of a sanitized build does not survive.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", /*overwrite=*/0);
    if (options.device.dataFolder.empty()) {
        tempFolder = std::make_unique<Platform::Files::TempFolder>();
        options.device.dataFolder = tempFolder->Path();
    }
    // Needs the final folder, so it follows the choice above. The hold belongs to the driver and
    // not to the engine, which lets it last through a restart.
    folderHold = Platform::HoldDataFolder(options.device);
    // Set before `Restart`, which hands the clock to the engine and already runs the game.
    clock.utcNow = options.utcNow;
    Restart();
}

Driver::~Driver() = default;

void Driver::Quit() { engine.reset(); }

// Leaves the data folder as if the process had died on the spot: it is copied first, and the copy
// put back after quitting undoes whatever the shutdown wrote.
void Driver::Kill() {
    const Platform::Files::TempFolder atKill;
    CopyDataFolder(DataFolder(), atKill.Path());
    Quit();
    CopyDataFolder(atKill.Path(), DataFolder());
}

void Driver::CopyDataFolder(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    // The lock stays as it is: this process holds it, on that very file.
    const auto copied = [](const fs::directory_entry& entry) {
        return entry.path().filename() != "instance.lock";
    };
    // The target is emptied first, as files that exist only there would otherwise survive the
    // copy.
    for (const fs::directory_entry& entry : fs::directory_iterator(to))
        if (copied(entry)) fs::remove_all(entry.path());
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        if (copied(entry))
            fs::copy(entry.path(), fs::path(to) / entry.path().filename(), fs::copy_options::recursive);
}

void Driver::Restart() {
    // Without this the new engine would be constructed while the old one still exists, because the
    // assignment destroys the old one last.
    Quit();
    engine = std::make_unique<Engine>(EngineSetup{.clock = &clock,
                                                  .contentFolders = {Platform::FindContentFolder()},
                                                  .device = options.device,
                                                  .seed = options.seed,
                                                  .screenSize = options.size});
    // Runs when the engine exists but the scene does not yet.
    if (options.beforeLoad) options.beforeLoad();
    Scenes::Load("Scenes/Main");
    SetFocus(true);
}

void Driver::Wait(int frames) {
    RequireRunning();
    // Ends early when the game quits, which is no failure here; the next call that needs the game
    // fails instead.
    for (; frames > 0 && Running(); --frames) {
        if (beforeFrame) beforeFrame();
        engine->RunFrame();
        ++framesRun;
        // Comes before `afterFrame`, so that hook can find the engine already gone.
        if (Application::QuitRequested()) Quit();
        if (afterFrame) afterFrame();
    }
}

bool Driver::WaitFor(const Predicate& condition, float seconds) {
    // Looks once before the first frame and once after the last: 5 frames give 6 looks. If the
    // game quits meanwhile, this fails instead of returning false.
    for (long frames = std::lround(seconds / Time::step); frames >= 0; --frames) {
        RequireRunning();
        if (condition()) return true;
        if (frames > 0) Wait();
    }
    return false;
}

// `pointer` is updated within the call, so that `Release` lets go where the pointer was last.
void Driver::Press(Vec2 pixel) { Send({Kind::PointerDown, pointer = pixel}); }
void Driver::MoveTo(Vec2 pixel) { Send({Kind::PointerMove, pointer = pixel}); }
void Driver::Release() { Send({Kind::PointerUp, pointer}); }

void Driver::Click(Vec2 pixel) {
    Press(pixel);
    Release();
}

void Driver::Drag(const std::vector<Vec2>& pixels, float pixelsPerSecond) {
    // Written as a negation so that a speed that is not a number is refused too.
    if (pixels.empty() || !(pixelsPerSecond > 0)) Fail("A drag needs a point and a speed");
    Press(pixels.front());
    for (size_t next = 1; next < pixels.size();) {
        Vec2 at = pointer;
        // Uses up the distance of one time step, across several points if need be. With a reach of
        // 10 and points at 0, 4 and 20 on a line, the first move passes 4 and ends at 10, the
        // second ends at 20. A point passed this way gets no event of its own.
        for (float reach = pixelsPerSecond * Time::step; reach > 0 && next < pixels.size();) {
            const float distance = glm::distance(at, pixels[next]);
            at = MoveTowards(at, pixels[next], reach);
            if (distance <= reach) ++next;
            reach -= distance;
        }
        MoveTo(at);
    }
    Release();
}

Vec2 Driver::PixelAt(Vec2 fractions) { return fractions * Vec2(Screen::Size()); }

void Driver::Back() { Send({Kind::Back}); }
void Driver::SetFocus(bool focused) { Send({focused ? Kind::FocusGained : Kind::FocusLost}); }

void Driver::Send(const Platform::InputEvent& event) {
    RequireRunning();
    engine->Queue(event);
    Wait();
}

void Driver::OpenGraphics() {
    RequireRunning();
    // Made on first use and then kept, so a run without pictures opens no window.
    if (!context)
        context = std::make_unique<Platform::Window>(
            Platform::Window::Options{.size = options.size, .offscreen = true});
}

std::shared_ptr<Texture> Driver::Capture() {
    OpenGraphics();
    return Painter::Capture();
}

void Driver::Shot(const std::string& pngPath) {
    namespace fs = std::filesystem;
    // The status follows links, so a link to a device counts as a device. A directory is not
    // diverted.
    std::string path = pngPath;
    // A device or a pipe is never replaced by a picture: it goes into a new file beside it.
    if (const auto kind = fs::status(path).type(); fs::exists(fs::file_status(kind)) &&
                                                   kind != fs::file_type::regular &&
                                                   kind != fs::file_type::directory) {
        path = pngPath + ".png";
        // For "out" the names tried are "out.png", "out-2.png", "out-3.png". The link itself is
        // examined here, so one that points nowhere also counts as taken.
        for (int number = 2; fs::exists(fs::symlink_status(path)); ++number)
            path = fmt::format("{}-{}.png", pngPath, number);
        Log::Warning("{} is not a regular file, so the picture is written to {}", pngPath, path);
    }
    Platform::Files::Replace(path, Capture()->EncodePng());
}

int Driver::Errors() const { return Log::ErrorCount() - earlierErrors; }

const Platform::RecordingOpener& Driver::Opened() const {
    // Throws `std::bad_cast` if the host's opener is of another kind.
    return dynamic_cast<const Platform::RecordingOpener&>(*Platform::Host::Current().opener);
}

void Driver::RequireRunning() const {
    if (!Running()) Fail("The game has quit");
}

}  // namespace Playtest
