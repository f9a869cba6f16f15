/*
 * Builds a snapshot of the running game as a single line of JSON. Driver::State needs a running
 * game and gathers its values from the driver's own queries and from the game's global state; the
 * helpers turn what does not exist now into JSON null. A reader can therefore tell a missing level
 * or profile from a zero.
 */
#include <nlohmann/json.hpp>

#include "Foundation/Localisation/LocManager.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Player/Player.h"
#include "Screens/EndOfRound/PNL_EOR.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;
using Tandrel::Game;

/// Without the noise of a float's last digits.
double Rounded(float value) { return std::round(value * 1e4) / 1e4; }

// The value is computed before the call even when it goes unused, so it must be harmless to
// compute without a profile or level. The conditional at "coins" skips its call instead.
Json If(bool exists, Json value) { return exists ? value : Json(); }

Json LinePointCounts() {
    if (!DrawingManager::Inst) return nullptr;
    Json counts = Json::array();
    for (const Handle<DrawnLine>& line : DrawingManager::Inst->LineInstances()) {
        // Lines that are already gone are skipped, so a place in this array is no lasting index of
        // a line.
        if (line) counts.push_back(line->Verts().size());
    }
    return counts;
}

Json PlayerPosition() {
    if (!Game::PlayerInstance || !Game::PlayerInstance->Owner().IsActive()) return nullptr;
    const Vec3 position = Game::PlayerInstance->Owner().Position();
    return {Rounded(position.x), Rounded(position.y)};
}

}  // namespace

std::string Driver::State() const {
    RequireRunning();
    const bool hasProfile = Game::DataState() == Tandrel::SaveDataState::Loaded;
    const bool inLevel = static_cast<bool>(Game::CurrentLevelSegment);
    // An ordered_json keeps the keys in the order written here.
    const Json state = {
        {"screens", Screens()},
        {"popup", If(!Popup().empty(), Popup())},
        {"buttons", Buttons()},
        {"labels", Labels()},
        {"dataState", NameOf(Game::DataState())},
        {"language", NameOf(Quorvant::LocManager::Instance()->CurrentLanguage())},
        {"season", If(hasProfile, Game::CurrentSeasonIndex())},
        {"book", If(hasProfile, Game::Inst->CurrentSketchbookIndex())},
        {"level", If(hasProfile, Game::Inst->CurrentLevelIndex())},
        {"started", Game::LevelStarted()},
        {"paused", Game::Paused()},
        {"leadLeft", If(inLevel, Rounded(Game::LeadLeft()))},
        {"maxLead", If(inLevel, Rounded(Game::MaxLead()))},
        {"lines", LinePointCounts()},
        {"player", PlayerPosition()},
        {"deaths", Game::LevelDeaths()},
        {"roundStars", PNL_EOR::RoundEarnedStars()},
        {"totalStars", If(hasProfile, Game::TotalStars())},
        {"coins", hasProfile ? Json(Game::TotalCoins()) : Json()},
        {"errors", Errors()},
    };
    return state.dump();
}

}  // namespace Playtest
