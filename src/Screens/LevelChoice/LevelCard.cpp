/*
 * Fills a level card and decides whether its level may be started. ShowSketchbookLevel looks the
 * level up in the current sketchbook, remembers its index and hands the drawing to ShowLevel,
 * which needs no sketchbook. MayPlay later checks the remembered index against whichever
 * sketchbook is current by then.
 */
#include "Screens/LevelChoice/LevelCard.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/Utilities/Collections.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"
#include "Game/SagaMap/LevelStanding.h"
#include "LevelPlay/Player/CharacterArt.h"
#include "Screens/LevelChoice/PNL_LevelSelect.h"

using Tandrel::Game;

void LevelCard::Describe(Schema<LevelCard>& schema) {
    schema.Field("buttonText", &LevelCard::buttonText)
        .Field("screenshotImage", &LevelCard::screenshotImage)
        .Field("characterImage", &LevelCard::characterImage)
        .Field("starFills", &LevelCard::starFills)
        .Field("lockedStateObjects", &LevelCard::lockedStateObjects)
        .Field("unlockedStateObjects", &LevelCard::unlockedStateObjects)
        .Operation("BtnPlayLevel", &LevelCard::BtnPlayLevel)
        .Operation("BtnUnlock", &LevelCard::BtnUnlock);
}

void LevelCard::ShowSketchbookLevel(int levelIndex) {
    const LevelData& level = VaskUtils::At(Game::Inst->CurrentSketchbook()->levelPaths, levelIndex);
    LevelIndex = levelIndex;
    buttonText->SetText(std::to_string(LevelNumber(levelIndex)));
    ShowLevel(level, StarsOfLevel(levelIndex), IsLevelOpen(levelIndex));
}

// Sets neither LevelIndex nor the number on the button, so a card filled directly through here has
// to get its index elsewhere.
void LevelCard::ShowLevel(const LevelData& level, int stars, bool open) {
    screenshotImage->SetSprite(level.ScreenshotSprite());
    characterImage->SetSprite(level.CharacterArt()->sprite);
    ShowStars(stars, starFills);
    ShowLock(open, lockedStateObjects, unlockedStateObjects);
}

bool LevelCard::MayPlay() const {
    const AssetRef<SketchbookDefinition> sketchbook = Game::Inst->CurrentSketchbook();
    if (!sketchbook) Fail("Unable to play the new level there is no current sketchbook");
    // Indices count from 0: with 10 levels, 9 passes and 10 fails.
    if (LevelIndex < 0 || LevelIndex >= sketchbook->LevelCount())
        Fail("Unable to play the level with the index {0} as it is out of bounds ({1})", LevelIndex,
             sketchbook->LevelCount());
    // The lock is asked for again rather than taken from what the card shows, so a level opened
    // since it was drawn can be played.
    return IsLevelOpen(LevelIndex);
}

// PNL_LevelSelect sets Inst when it wakes, so that panel must have woken before this is pressed.
void LevelCard::BtnUnlock() { PNL_LevelSelect::Inst->BtnManuallyUnlock(); }
