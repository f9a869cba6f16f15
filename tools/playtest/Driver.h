#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Routine.h"
#include "Platform/Clock.h"
#include "Platform/Device.h"
#include "Platform/Files.h"
#include "Platform/InputEvent.h"

enum class PanelID : int;
class Engine;
class Texture;
namespace Platform {
class RecordingOpener;
class Window;
}  // namespace Platform

namespace Playtest {

struct Options {
    /// With no data folder, a new temporary one is used.
    Platform::Device device;
    uint64_t seed = 1;
    double utcNow = Platform::SimulatedClock().utcNow;
    Vec2i size{1280, 720};
    /// Runs at each start, before the scene loads: the place to stand in for an outside service.
    Action beforeLoad;
    /// For `bench`: the player's files that a start-up is measured with, copied afresh for each start.
    std::string startingFiles;
};

/// The real game with its real content and no window, on a simulated clock, played as a player would.
/// What cannot be done raises a `Failure` that says why.
class Driver {
public:
    /// Starts the game and runs its first frame.
    explicit Driver(Options options = {});
    ~Driver();

    /// Quits as closing the window does. The player's files stay.
    void Quit();
    /// Quits if the game is running, and starts it again on the same files.
    void Restart();
    /// Ends the game as a phone's system does: nothing more is written, and the player's files stay as they
    /// are at this moment. `Restart` starts it again on them.
    void Kill();
    /// Makes the folder `to` hold what `from` holds, but for the lock of a running game.
    static void CopyDataFolder(const std::string& from, const std::string& to);
    /// False once the game has quit, also by its own button.
    bool Running() const { return engine != nullptr; }

    void Wait(int frames = 1);
    /// Lets frames pass until the condition holds; false when `seconds` of game time were not enough.
    bool WaitFor(const Predicate& condition, float seconds);
    /// Waits until that screen is shown and no fade runs.
    void Until(PanelID screen);
    /// The names of the screens that are shown, and of the popup (empty without one).
    std::vector<std::string> Screens() const;
    std::string Popup() const;

    // The pointer, in pixels from the window's bottom left. Each of these takes one frame.
    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void Release();
    void Click(Vec2 pixel);
    /// Presses at the first point, moves along the others at a steady speed, and releases.
    void Drag(const std::vector<Vec2>& pixels, float pixelsPerSecond);
    /// The pixel at those fractions of the window.
    static Vec2 PixelAt(Vec2 fractions);

    /// Waits for a button with that object name or bound operation to be pressable, clicks it through hit
    /// testing, and waits out its animation.
    void Tap(const std::string& name);
    /// The names that `Tap` would take now, each once.
    std::vector<std::string> Buttons() const;
    /// The texts of the labels that can be seen now, in reading order: rows from the top, and each row in the
    /// language's direction.
    std::vector<std::string> Labels() const;
    /// The path and text of each shown label whose text does not fit.
    std::vector<std::string> ClippedLabels() const;

    void Back();
    void SetFocus(bool focused);
    /// Queues any event and runs a frame.
    void Send(const Platform::InputEvent& event);

    /// Makes the graphics context, which does not exist until something is to be drawn.
    void OpenGraphics();
    /// Draws the current frame.
    std::shared_ptr<Texture> Capture();
    /// Writes the current frame as a PNG; a device or a pipe at that path gets a new file beside it.
    void Shot(const std::string& pngPath);

    /// What is on the screen and how play stands, as one line of JSON.
    std::string State() const;
    /// Error lines and exceptions logged since this driver was made.
    int Errors() const;
    /// Frames run since this driver was made.
    long Frames() const { return framesRun; }
    const std::string& DataFolder() const { return options.device.dataFolder; }
    /// The addresses and shares that this run has handed to other programs.
    const Platform::RecordingOpener& Opened() const;

    /// Set `utcNow` to let hours or days pass.
    Platform::SimulatedClock clock;
    /// Run around each frame of the game, which may have quit by the time of the second.
    Action beforeFrame, afterFrame;

private:
    void RequireRunning() const;

    Options options;
    int earlierErrors;
    long framesRun = 0;
    Vec2 pointer;
    std::unique_ptr<Platform::Files::TempFolder> tempFolder;
    /// The data folder, against other games and playtests, for the whole of the driver's life.
    std::shared_ptr<const void> folderHold;
    std::unique_ptr<Platform::Window> context;
    std::unique_ptr<Engine> engine;
};

}  // namespace Playtest
