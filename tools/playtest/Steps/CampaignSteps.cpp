/*
 * Registers the steps that play through levels and menus towards a goal, by handing the driver to
 * the campaign functions. What is added here is the condition to stop at, the search for a level
 * and the failure when something is not found.
 */
#include <algorithm>

#include "Engine/Core/Failure.h"
#include "playtest/Campaign.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

constexpr float popupPatience = 10;  // seconds

const Step win("win", [](const Line& line) { WinLevel(line.game); });

// The name may be that of a popup, a screen or a button; whichever turns up first meets the
// condition.
const Step playOn("playon NAME", [](const Line& line) {
    Driver& game = line.game;
    const std::string& name = line.Word(0);
    PlayOn(game, [&] {
        return game.Popup() == name || std::ranges::count(game.Screens(), name) > 0 ||
               std::ranges::count(game.Buttons(), name) > 0;
    });
});

const Step hub("hub", [](const Line& line) { ReturnToHub(line.game); });

const Step choose("choose SEASON BOOK LEVEL", [](const Line& line) {
    const LevelAddress wanted{.season = line.Count(0), .book = line.Count(1), .level = line.Count(2)};
    for (const LevelAddress& level : AllLevels())
        if (!level.challenge && level.season == wanted.season && level.book == wanted.book &&
            level.level == wanted.level)
            return ChooseLevel(line.game, level);
    Fail("there is no such level");
});

const Step campaign("campaign LEVELS", [](const Line& line) { PlayCampaign(line.game, line.Count(0)); });

const Step popup("popup NAME", [](const Line& line) {
    if (!line.game.WaitFor([&] { return line.game.Popup() == line.Word(0); }, popupPatience))
        Fail("that popup never came; shown now: '{}'", line.game.Popup());
});

}  // namespace
}  // namespace Playtest
