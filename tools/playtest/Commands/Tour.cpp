/*
 * Takes one game through the list of stops, saves a picture at each and prints what was open
 * there. Every stop starts from where the one before left the game, so their order matters. Visit
 * gathers screens, popups and clipped labels as it goes, and Finish compares them with the panels
 * of the scene. A stop that cannot be reached ends the tour before the totals are printed.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/Failure.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/UI/Panels/Panel.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "playtest/Command.h"
#include "playtest/Script.h"
#include "playtest/Tour/Stops.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;
using Names = std::set<std::string>;

constexpr int settlingFrames = 50;  // for what has just opened to come to rest

class Tour {
public:
    Tour(const Options& options, std::string folder) : game(options), folder(std::move(folder)) {}

    // Needs the game to be running, since it works on the live LocManager, and comes before the
    // first stop so that all pictures share the language.
    void Speak(const std::string& name) {
        const auto language = FindEnum<LocLanguages>(name);
        if (!language) Fail("There is no language '{}'", name);
        Quorvant::LocManager::Instance()->SetLanguage(*language);
        Quorvant::LocManager::Instance()->SaveLanguageSelection();
    }

    void Visit(const Stop& stop) {
        // A stop whose condition does not hold takes no number, so the pictures are numbered
        // without gaps.
        if (stop.when && !stop.when()) return;
        GoTo(stop);

        const std::string file = fmt::format("{:02}-{}.png", ++pictures, stop.name);
        game.Shot(Platform::Files::Join(folder, file));
        const std::vector<std::string> clippedHere = game.ClippedLabels();
        Print(Json{
            {"picture", file}, {"screens", game.Screens()}, {"popup", game.Popup()}, {"clipped", clippedHere}}
                  .dump());
        for (const std::string& screen : game.Screens()) screens.insert(screen);
        if (!game.Popup().empty()) popups.insert(game.Popup());
        // A set, so a label reported alike at several stops counts once in the totals.
        clipped.insert(clippedHere.begin(), clippedHere.end());
    }

    /// Prints the totals. True when every screen of the scene was seen, with nothing amiss.
    bool Finish() const {
        Names missed;
        // Empty handles are passed over; a panel counts as seen only if it was open when some
        // stop's picture was taken.
        for (const Handle<Panel>& panel : PanelManager::Instance->Panels())
            if (panel && !screens.contains(NameOf(panel->id))) missed.insert(NameOf(panel->id));
        const int errors = game.Errors();
        Print(Json{{"screens", screens},
                   {"popups", popups},
                   {"missed", missed},
                   {"clipped", clipped.size()},
                   {"errors", errors}}
                  .dump());
        return missed.empty() && clipped.empty() && errors == 0;
    }

private:
    // A stop's way is a script on one line: `release;win` becomes two steps. Its preparation runs
    // first, and a failure in either is thrown again with the stop's name.
    void GoTo(const Stop& stop) {
        std::string script = stop.way;
        std::ranges::replace(script, ';', '\n');
        try {
            if (stop.prepare) stop.prepare(game);
            Play(game, script);
        } catch (const Failure& failure) {
            Fail("On the way to the stop {}, {}", stop.name, failure.what());
        }
        // Without this wait the picture could catch a screen halfway through opening.
        game.Wait(settlingFrames);
    }

    Driver game;
    std::string folder;
    int pictures = 0;
    Names screens, popups, clipped;
};

bool TakeTour(const Options& chosen, const Command::Values& values) {
    Options options = chosen;
    options.device.dataFolder.clear();
    Tour tour(options, values.at("DIR"));
    if (const std::string& language = values.at("--language"); !language.empty()) tour.Speak(language);
    for (const Stop& stop : Stops()) tour.Visit(stop);
    return tour.Finish();
}

const bool registered = Command::Register(
    {"tour",
     "Plays from a new profile to every screen and popup, and takes a picture of each",
     {{"DIR", "Where the pictures go", true}, {"--language", "A column of the text table, such as German"}},
     TakeTour});

}  // namespace
}  // namespace Playtest
