/*
 * Drives one level's button in the preview popup: Init fills in its number, pictures and standing,
 * and the two operations respond to presses. Init has to run first, since it stores the level
 * index and the popup that BtnPlayLevel relies on. The level itself is not kept but looked up
 * again in the current sketchbook when the button is pressed.
 */
#include "Game/SagaMap/LevelPreviewButton.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/Utilities/Collections.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"
#include "Game/SagaMap/LevelPreviewPopup.h"
#include "Game/SagaMap/LevelStanding.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "LevelPlay/Player/CharacterArt.h"
#include "Screens/LevelChoice/PNL_LevelSelect.h"

using Tandrel::Game;

REGISTER_COMPONENT(LevelPreviewButton);

void LevelPreviewButton::Describe(Schema<LevelPreviewButton>& schema) {
    schema.Field("buttonText", &LevelPreviewButton::buttonText)
        .Field("screenshotImage", &LevelPreviewButton::screenshotImage)
        .Field("characterImage", &LevelPreviewButton::characterImage)
        .Field("playerCurrentPenImage", &LevelPreviewButton::playerCurrentPenImage)
        .Field("starFills", &LevelPreviewButton::starFills)
        .Field("lockedStateObjects", &LevelPreviewButton::lockedStateObjects)
        .Field("unlockedStateObjects", &LevelPreviewButton::unlockedStateObjects)
        .Operation("BtnPlayLevel", &LevelPreviewButton::BtnPlayLevel)
        .Operation("BtnUnlock", &LevelPreviewButton::BtnUnlock);
}

void LevelPreviewButton::Init(int index, Handle<LevelPreviewPopup> popup) {
    levelIndex = index;
    levelPopupContainer = popup;
    const Game& game = *Game::Inst;
    ShowLevelStanding(index, starFills, lockedStateObjects, unlockedStateObjects);
    // Nothing is checked here, so the caller must have a current sketchbook and pass an index
    // within it.
    const LevelData& level = game.CurrentSketchbook()->levelPaths[index];
    // Players see numbers from 1: a sketchbook start of 12 and index 3 show as 16.
    buttonText->SetText(std::to_string(game.CurrentSketchbookStartLevel() + index + 1));
    screenshotImage->SetSprite(level.ScreenshotSprite());
    characterImage->SetSprite(level.CharacterArt()->sprite);
    ShowCurrentPencil();
}

// Touches nothing but the pencil picture, so it can be called again after the selection changes
// without a new Init.
void LevelPreviewButton::ShowCurrentPencil() {
    const Game& game = *Game::Inst;
    playerCurrentPenImage->SetSprite(VaskUtils::At(game.Pencils(), game.CurrentPencilIndex())->menuSprite);
}

void LevelPreviewButton::BtnPlayLevel() {
    const AssetRef<SketchbookDefinition> sketchbook = Game::Inst->CurrentSketchbook();
    if (!sketchbook) Fail("Unable to play the new level there is no current sketchbook");
    // The index dates from Init, while the sketchbook is the one current now, so it has to be
    // checked against this one.
    if (levelIndex < 0 || levelIndex >= sketchbook->LevelCount())
        Fail("Unable to play the level with the index {} as it is out of bounds ({})", levelIndex,
             sketchbook->LevelCount());
    // A press on a level that is not open launches nothing, but the popup still closes.
    if (IsLevelOpen(levelIndex)) levelPopupContainer->LaunchLevel(levelIndex);
    levelPopupContainer->ClosePopup();
}

// The level index is not passed on; what gets unlocked is up to the panel.
void LevelPreviewButton::BtnUnlock() { PNL_LevelSelect::Inst->BtnManuallyUnlock(); }
