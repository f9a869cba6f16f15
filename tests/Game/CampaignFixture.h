#pragma once

#include <gtest/gtest.h>

#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Support/TestEngine.h"

/// The game's real scene around a small campaign, with a save file of plain JSON.
///
/// Season "a" has two sketchbooks of two levels, the second for 4 stars. Season "b" is visible during 2030
/// and season "c" always, each with one sketchbook of two levels. There are three daily challenges and two
/// drawings. The character stands still in every level, which is won a second after play begins.
class CampaignFixture : public testing::Test {
protected:
    using Game = Tandrel::Game;

    CampaignFixture();

    /// Quits if the game is running, and starts it. `save` becomes the save file in between.
    void Start(const std::optional<std::string>& save = {});
    std::string SavePath() const { return engine.DataFolder() + "/SaveData/default.data"; }
    std::string SaveFile() const { return Platform::Files::Read(SavePath()).value_or(""); }
    bool SaveFileHolds(std::string_view text) const { return SaveFile().find(text) != std::string::npos; }
    /// The errors logged since they were last taken, a line each.
    std::string Errors();

    TestEngine engine;
    /// Runs just before the scene loads.
    Action beforeLoad;
};
