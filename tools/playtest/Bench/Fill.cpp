/*
 * Times the 90 frames that follow a click on the sky of a ColourIt picture, and reports the worst.
 * The sky's colour is read before and after, both times outside the timed part, so that a click
 * which filled nothing fails and does not pass for a quick fill.
 */
#include "Engine/Render/Texture.h"
#include "SideGames/ColourIt/PNL_ColourIt.h"
#include "playtest/Bench/Scenario.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

/// The sky of the space picture is the largest region of all.
const Scenario fill("fill", [](const Options& options) {
    Driver game(options);
    FrameMeter meter(game);
    Play(game,
         "tap BtnTapToPlay\nuntil HUD\nwin\nhub\ntap OpenMinigames\ntap OpenColourIt\ntap Picture4\ntap "
         "Confirm\nwait 60");
    const Vec2 sky = Driver::PixelAt({0.52f, 0.66f});
    const auto skyColour = [&] { return game.Capture()->GetPixel(int(sky.x), int(sky.y)); };
    const Color blank = skyColour();
    const Samples frames = meter.Time([&] {
        game.Click(sky);
        game.Wait(90);
    });
    if (skyColour() == blank) Fail("the sky was not filled");
    return std::vector<Figure>{{"fill", 12, frames.Worst()}};
});

}  // namespace
}  // namespace Playtest
