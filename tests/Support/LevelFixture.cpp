/*
 * Writes a test's level into a temporary content folder and plays it through the real game. `Open`
 * must come first, then `Draw` or `Start`, and `Wins` or `AwaitRestart` follows how play ends.
 * Errors are counted over the fixture's whole life and compared as it is destroyed.
 */
#include "Support/LevelFixture.h"

#include "Engine/Assets/Content.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "LevelPlay/Drawing/DrawingManager.h"

// The callback uses `content`, which is declared before `game` and so exists by the time the game
// is constructed.
LevelFixture::LevelFixture()
    : game({.beforeLoad = [this] {
          Content::SetFolders({content.Path(), Platform::FindContentFolder()});
      }}) {}

// The count must match exactly, so a test that expects an error also fails when none is logged.
LevelFixture::~LevelFixture() { EXPECT_EQ(game.Errors(), expectedErrors); }

void LevelFixture::Write(const std::string& file, const std::string& text) {
    Platform::Files::Replace(content / file, text);
}

void LevelFixture::Open(const std::string& props, const std::string& settings) {
    // A file is read once in a run, so each level needs a name of its own.
    const std::string path = fmt::format("TestLevel{}", ++levelsWritten);
    Write("TestLevel.yaml", R"(
use: Props/Level
LevelSegment: {playerSpawnPos: [-4, -1.7], leadFor3Stars: 4}
children:
  - {use: Props/Ground, name: Floor, at: [0, -2.5], size: [11, 1]}
  - {use: Props/Goal, at: [4, -2]})");
    // Doubled braces come out as single ones: `Open("", "completionTime: 0.2")` gives
    // `LevelSegment: {completionTime: 0.2}` and `children: []`, on top of the base level written
    // above.
    Write(path + ".yaml",
          fmt::format("use: TestLevel\nLevelSegment: {{{}}}\nchildren: [{}]", settings, props));
    // The first level of the first sketchbook is pointed at the new file, so both files have to be
    // written before the level is opened.
    Game::Inst->seasonDefinitions.at(0)->sketchbookDefinitions.at(0)->levelPaths.at(0).path = path;
    Playtest::OpenLevel(game, {});
}

Handle<DrawnLine> LevelFixture::Draw(const std::vector<Vec2>& points) {
    Playtest::Stroke(game, points);
    game.WaitFor([] { return !DrawingManager::Inst->Lerping(); }, 1);
    game.Wait(3);
    return Lines().empty() ? nullptr : Lines().back();
}

void LevelFixture::Start() {
    Draw({{-5.2f, -1.6f}, {-4.96f, -1.6f}});
    ASSERT_TRUE(Game::LevelStarted());
}

bool LevelFixture::Wins(float seconds) {
    // Play stops after a win and after a death alike. It counts as a win only if the character is
    // still there and the level has not gone back to its state before play. When time runs out the
    // rest is not looked at.
    return game.WaitFor([] { return !Game::LevelStarted(); }, seconds) && Game::PlayerInstance &&
           Level().PlayBegun();
}

void LevelFixture::AwaitRestart() {
    // This needs play to have begun, or the condition holds at once and no restart is awaited.
    ASSERT_TRUE(game.WaitFor([] { return !Level().PlayBegun(); }, 10));
    Playtest::WaitUntilDrawingIsPossible(game);
}

const std::vector<Handle<DrawnLine>>& LevelFixture::Lines() { return DrawingManager::Inst->LineInstances(); }

Vec2 LevelFixture::Pixel(Vec2 point) { return Playtest::PixelOver(point); }
