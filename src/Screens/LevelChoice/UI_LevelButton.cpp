#include "Screens/LevelChoice/UI_LevelButton.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"
#include "Game/LevelLaunch.h"
#include "LevelPlay/Player/CharacterArt.h"
#include "Screens/LevelChoice/PNL_LevelSelect.h"

using Tandrel::Game;

REGISTER_COMPONENT(UI_LevelButton);

void UI_LevelButton::Describe(Schema<UI_LevelButton>& schema) {
    schema.Field("buttonText", &UI_LevelButton::buttonText)
        .Field("screenshotImage", &UI_LevelButton::screenshotImage)
        .Field("characterImage", &UI_LevelButton::characterImage)
        .Field("starFills", &UI_LevelButton::starFills)
        .Field("lockedStateObjects", &UI_LevelButton::lockedStateObjects)
        .Field("unlockedStateObjects", &UI_LevelButton::unlockedStateObjects)
        .Operation("BtnPlayLevel", &UI_LevelButton::BtnPlayLevel)
        .Operation("BtnUnlock", &UI_LevelButton::BtnUnlock);
}

void UI_LevelButton::Init(int levelIndex) {
    const Game& game = *Game::Inst;
    const LevelData& level = game.CurrentSketchbook()->levelPaths.at(levelIndex);
    LevelIndex = levelIndex;
    buttonText->SetText(std::to_string(game.CurrentSketchbookStartLevel() + levelIndex + 1));
    ShowLevel(level,
              game.GetStarRating(Game::CurrentSeasonIndex(), game.CurrentSketchbookIndex(), levelIndex),
              level.Unlocked);
}

void UI_LevelButton::ShowLevel(const LevelData& level, int stars, bool unlocked) {
    screenshotImage->SetSprite(level.ScreenshotSprite());
    characterImage->SetSprite(level.CharacterArt()->sprite);
    for (int i = 0; const Handle<Object>& star : starFills) star->SetActive(i++ < stars);
    for (const Handle<Object>& object : lockedStateObjects) object->SetActive(!unlocked);
    for (const Handle<Object>& object : unlockedStateObjects) object->SetActive(unlocked);
}

void UI_LevelButton::BtnPlayLevel() {
    const auto book = Game::Inst->CurrentSketchbook();
    if (!book) Fail("Unable to play the new level there is no current sketchbook");
    if (LevelIndex < 0 || LevelIndex >= book->LevelCount())
        Fail("Unable to play the level with the index {0} as it is out of bounds ({1})", LevelIndex,
             book->LevelCount());
    if (book->levelPaths[LevelIndex].Unlocked) Tandrel::LaunchRound(PanelID::LevelSelect, LevelIndex);
}

void UI_LevelButton::BtnUnlock() { PNL_LevelSelect::Inst->BtnManuallyUnlock(); }
