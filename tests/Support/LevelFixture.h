#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Game.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/Player.h"
#include "playtest/LevelPlay.h"

class DrawnLine;

/// The whole game, playing a level that the test writes. An error in the log fails the test.
class LevelFixture : public testing::Test {
protected:
    using Game = Tandrel::Game;

    LevelFixture();
    ~LevelFixture() override;

    /// Opens, as the campaign's first, a level with a floor right across at y = -2 ("Floor"), the character
    /// at x = -4, the flag ("Goal") at x = 4 and 12 lead. `props` and `settings` are what goes between the
    /// brackets of its `children` and the braces of its `LevelSegment`.
    void Open(const std::string& props = "", const std::string& settings = "");
    /// Adds a content file for this test alone.
    void Write(const std::string& file, const std::string& text);

    /// Strokes along the world points and waits for the line to settle. Gives the newest line, if any.
    Handle<DrawnLine> Draw(const std::vector<Vec2>& points);
    /// Begins play with a short line behind the character, which costs 0.15 lead.
    void Start();
    /// Lets frames pass until the character has won or died, or the time is up. True for a win.
    bool Wins(float seconds = 12);
    /// Waits for the restart that follows a death.
    void AwaitRestart();

    static LevelSegment& Level() { return *Game::CurrentLevelSegment; }
    static Object& Named(const std::string& name) { return *Level().Owner().Find(name); }
    static Vec2 Hero() { return Game::PlayerInstance->Owner().Position(); }
    static const std::vector<Handle<DrawnLine>>& Lines();
    /// The pixel over a world point.
    static Vec2 Pixel(Vec2 point);

    Platform::Files::TempFolder content;
    Playtest::Driver game;
    int expectedErrors = 0;

private:
    int levelsWritten = 0;
};
