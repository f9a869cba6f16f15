/*
 * Measures how the menus' carousels keep up with a finger. After one win, each carousel is reached
 * from the hub by its own script and swiped about, and the highest of their 99th percentiles
 * becomes the one figure, along with that carousel's name.
 */
#include "playtest/Bench/Scenario.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

constexpr std::pair<const char*, const char*> carousels[] = {
    {"seasons", "tap OpenSeasons\nuntil SeasonSelect"},
    {"sketchbooks", "tap OpenSeasons\ntap Season0\nuntil SketchbookSelect"},
    {"challenges", "tap OpenDailyChallenges\nuntil DailyChallenges"},
    {"pencils", "tap OpenPencils\nuntil PencilSelect"},
};

/// Each carousel is swiped to and fro, and glides to rest in between.
const Scenario hub("hub", [](const Options& options) {
    Figure dragging{"hub", 2};
    Driver game(options);
    FrameMeter meter(game);
    Play(game, "tap BtnTapToPlay\nuntil HUD\nwin");
    for (const auto& [name, way] : carousels) {
        Play(game, std::string("hub\n") + way + "\nwait 60");
        // The way in has been played by now, so only the swipes and their glides count.
        const Samples frames = meter.Time([&] {
            for (const char* swipe : {"drag 0.8 0.5 0.2 0.5", "drag 0.2 0.5 0.8 0.5"})
                for (int times = 0; times < 3; ++times) Play(game, std::string(swipe) + "\nwait 30");
        });
        dragging.Raise(frames.P99(), name);
    }
    return std::vector{dragging};
});

}  // namespace
}  // namespace Playtest
