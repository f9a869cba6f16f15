/*
 * Registers the everyday steps, each a thin layer that turns a line's words into a call on the
 * driver. Points in a script are fractions of the window and go through `Driver::PixelAt` first.
 * The number of words has been checked before a step runs, but their content is checked here.
 */
#include "Engine/Core/Failure.h"
#include "Engine/Core/Input.h"
#include "Foundation/UI/Panels/PanelID.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

/// Window heights a second: a brisk swipe.
constexpr float dragSpeed = 2;

const Step wait("wait FRAMES", [](const Line& line) { line.game.Wait(line.Count(0)); });

const Step until("until SCREEN", [](const Line& line) {
    const auto screen = FindEnum<PanelID>(line.Word(0));
    if (!screen) Fail("there is no screen '{}'", line.Word(0));
    line.game.Until(*screen);
});

const Step tap("tap NAME", [](const Line& line) { line.game.Tap(line.Word(0)); });

const Step click("click X Y",
                 [](const Line& line) { line.game.Click(Driver::PixelAt(line.Points().front())); });

const Step drag("drag X Y X Y ...", [](const Line& line) {
    std::vector<Vec2> points = line.Points();
    for (Vec2& point : points) point = Driver::PixelAt(point);
    // Scales the speed by the window's height, so a swipe takes equally long at any size: 900
    // pixels high gives 1800 pixels a second.
    line.game.Drag(points, dragSpeed * Screen::Size().y);
});

const Step back("back", [](const Line& line) { line.game.Back(); });

const Step focus("focus on|off", [](const Line& line) {
    // The form counts "on|off" as one word and does not look at its value.
    if (line.Word(0) != "on" && line.Word(0) != "off") Fail("expected 'on' or 'off'");
    line.game.SetFocus(line.Word(0) == "on");
});

const Step restart("restart", [](const Line& line) { line.game.Restart(); });

const Step state("state", [](const Line& line) { line.print(line.game.State()); });

const Step shot("shot FILE.png", [](const Line& line) { line.game.Shot(line.Word(0)); });

}  // namespace
}  // namespace Playtest
