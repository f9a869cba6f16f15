#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/Failure.h"
#include "Game/Game.h"
#include "Game/SaveData/ProfileArchive.h"
#include "Game/SaveData/SaveProfile.h"
#include "Platform/Files.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

using Json = nlohmann::json;
using Tandrel::Game;

/// In the profile, but not the player's: what the game writes without saving, for the next save to take, and
/// what a kill may lose without harm. Each is a place in the profile's saved form, where the keyed values
/// stand by their keys.
constexpr std::string_view bookkeeping[] = {
    // That the consent to reminders was reported; quitting reports it, and the next quit will.
    "/acceptedAnalytics",
    // The last level won, for reports only; nothing in the game reads it.
    "/keyedData/PreviousOverallLevelIndex",
    "/keyedData/PreviousChallengeLevelIndex",
    // Rounds until a level next offers a lucky ticket. A kill can only undo an offer, which is then made
    // again.
    "/keyedData/EorProgress",
    // Where each side game was left; its chooser opens on the first shape or picture not yet done anyway.
    "/keyedData/DrawInLevelIndex",
    "/keyedData/ColourItLevelIndex",
};

/// Also not the player's: which pages they have opened, for the badges that point to new things, and which
/// side games' rules they have read. A kill may bring one of these back.
constexpr std::string_view seenSuffixes[] = {"UpdateSeen", "TutorialShown"};

/// The profile as a start finds it, in the form in which it is saved.
Json Holdings() {
    if (!Game::IsSaveDataValid()) return nullptr;
    Json profile = Json::parse(Quorvant::SaveData::ProfileArchive::ToJson(Game::Data()));
    Json keyed = Json::object();
    for (const Json& entry : profile["keyedData"]) {
        const std::string key = entry.value("key", "");
        const auto seen = [&](std::string_view suffix) { return key.ends_with(suffix); };
        if (!std::ranges::any_of(seenSuffixes, seen)) keyed[key] = entry["data"];
    }
    profile["keyedData"] = keyed;
    for (std::string_view place : bookkeeping) {
        const Json::json_pointer pointer{std::string(place)};
        if (profile.contains(pointer)) profile[pointer] = nullptr;
    }
    return profile;
}

/// Each place where the two differ, with what each holds there.
std::string Differences(const Json& quit, const Json& killed) {
    std::string said;
    for (const Json& change : Json::diff(quit, killed)) {
        const Json::json_pointer place{change["path"].get<std::string>()};
        said += fmt::format("; {}: {} after quitting, {} after the kill", place.to_string(),
                            quit.contains(place) ? quit[place].dump() : "nothing",
                            killed.contains(place) ? killed[place].dump() : "nothing");
    }
    return said.substr(2);
}

/// A phone's system ends a game in the background with no warning. What the player has earned up to that
/// moment has to be in the files already: a start after a kill has to find what a start after quitting
/// there finds. The game then goes on from the kill.
const Step kill("kill", [](const Line& line) {
    Driver& game = line.game;
    const Platform::Files::TempFolder atKill;
    Driver::CopyDataFolder(game.DataFolder(), atKill.Path());
    game.Restart();
    const Json quit = Holdings();
    game.Quit();
    Driver::CopyDataFolder(atKill.Path(), game.DataFolder());
    game.Restart();
    const Json killed = Holdings();
    if (killed != quit)
        Fail("a start after the game was killed differs from one after it quit there: {}",
             Differences(quit, killed));
});

}  // namespace
}  // namespace Playtest
