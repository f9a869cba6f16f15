/*
 * Registers steps that act on the device instead of the game's screens: single touch events,
 * window changes, a trip to the background, and the driver's clock.
 */
#include "Engine/Core/Failure.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Painter.h"
#include "Platform/Window.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

using Kind = Platform::InputEvent::Kind;

Vec2 PixelOf(const Line& line) { return Driver::PixelAt(line.Points().front()); }

// Press, move and release are separate steps, so that a script can do other things while the
// finger is down.
const Step press("press X Y", [](const Line& line) { line.game.Press(PixelOf(line)); });

const Step move("move X Y", [](const Line& line) { line.game.MoveTo(PixelOf(line)); });

const Step release("release", [](const Line& line) { line.game.Release(); });

const Step resize("resize WxH", [](const Line& line) {
    line.game.Send({Kind::Resized, Vec2(Platform::ParseWindowSize(line.Word(0)))});
});

// The whole trip in one step: focus goes before the pause and comes back after the resumption.
const Step suspend("suspend", [](const Line& line) {
    for (Kind kind : {Kind::FocusLost, Kind::Paused, Kind::Resumed, Kind::FocusGained})
        line.game.Send({kind});
});

const Step clock("clock HOURS", [](const Line& line) {
    constexpr double century = 24 * 365 * 100;
    const auto hours = ParseNumber(line.Word(0));
    if (!hours || !(std::abs(*hours) <= century)) Fail("'{}' is not a number of hours", line.Word(0));
    // The clock counts in seconds. Negative hours turn it back, and the limit of a century applies
    // both ways.
    line.game.clock.utcNow += *hours * 3600;
});

const Step lag("lag FRAMES", [](const Line& line) {
    // Keeps the usual frame time, to be put back after the slow frames.
    const double usual = std::exchange(line.game.clock.frameTime, Time::longestFrame);
    line.game.Wait(line.Count(0));
    line.game.clock.frameTime = usual;
});

const Step draw("draw", [](const Line&) { Painter::Collect(); });

}  // namespace
}  // namespace Playtest
