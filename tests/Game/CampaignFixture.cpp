/*
 * Writes the content of a small campaign as YAML files and starts the game on it. The constructor
 * only writes files, so Start has to be called before the campaign scene is used. Start may be
 * called again within a test, and without a save it continues from the file that the run before
 * left behind.
 */
#include "Game/CampaignFixture.h"

CampaignFixture::CampaignFixture() {
    // With an empty processing block the save is stored as plain JSON, so tests can write and
    // search its text.
    engine.Write("SaveData/DataManager.yaml", "processingBlock: []");
    engine.Write("Test/Level.yaml", R"(
use: Props/Level
theme: Outdoor
LevelSegment: {staticLevel: true, noDeathCountdown: true, completionTime: 1, leadFor3Stars: 2, playerSpawnPos: [0, -1]}
children:
  - {use: Props/Ground, at: [0, -2], size: [10, 1.6]}
  - {use: Props/Ticket, at: [4, 2]})");
    // The three levels have the same content and differ only in their path.
    for (const std::string name : {"One", "Two", "Three"})
        engine.Write("Test/" + name + ".yaml", "use: Test/Level");

    const std::pair<std::string, std::string> pencils[] = {
        {"Gray", "nameId: pencil_gray, initiallyUnlocked: true, free: true"},
        {"Star", "nameId: pencil_star, rarity: Epic"},
        {"Pink", "nameId: pencil_pink, rarity: Common"},
        {"Log", "nameId: pencil_log, rarity: Rare, free: true"}};
    for (const auto& [name, fields] : pencils)
        engine.Write("Test/" + name + ".yaml", "{use: Pencils/Parts/Pen, Pencil: {" + fields + "}}");

    engine.Write("Test/Scene.yaml", R"(
use: Scenes/Main
set:
  DrawIn: {DrawIn: {drawingPaths: [Test/One, Test/Two]}}
  Game:
    DailyChallenges: {levelData: [Test/One, Test/Two, Test/Three], daysToShow: 3, FirstExpiry: 2026-12-16}
    Game:
      pencils: [Test/Star, Test/Pink, Test/Log, Test/Gray]
      ownedFromStart: pencil_gray
      penClassData: [{classification: Common, coinCost: 100}, {classification: Rare, coinCost: 200}]
      seasonDefinitions:
        - seasonID: a
          backgroundColorAssignments: Definitions/Backgrounds
          sketchbookDefinitions:
            - levelPaths: [Test/One, Test/Two]
            - {levelPaths: [Test/One, Test/Two], starsRequired: 4}
        - seasonID: b
          hasLimitedVisibleTime: true
          visibleStartDateTime: 2030-01-01
          visibleEndDateTime: 2031-01-01
          sketchbookDefinitions: {levelPaths: [Test/One, Test/Two]}
        - seasonID: c
          backgroundColorAssignments: Definitions/Backgrounds
          sketchbookDefinitions: {levelPaths: [Test/Three, Test/Two]})");
}

void CampaignFixture::Start(const std::optional<std::string>& save) {
    engine.Restart();
    // The old game has to quit before the file is replaced, or anything it saved while quitting
    // would overwrite the new save.
    if (save) Platform::Files::Replace(SavePath(), *save);
    if (beforeLoad) beforeLoad();
    engine.Load("use: Test/Scene");
    engine.Run();
}

std::string CampaignFixture::Errors() {
    std::string lines;
    for (const std::string& error : engine.TakeErrors()) lines += error + "\n";
    return lines;
}
