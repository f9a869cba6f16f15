/*
 * Keeps at most one preview card, made anew for each ShowPopup and destroyed by ClosePopup. The
 * card gets a handle to the popup and calls back through it to launch its level or close itself.
 * The sketchbook noted at opening is compared with the current one on each frame.
 */
#include "Screens/LevelChoice/LevelPreviewPopup.h"

#include "Engine/Assets/Schema.h"
#include "Game/Game.h"
#include "Game/LevelLaunch.h"
#include "Screens/LevelChoice/LevelPreviewButton.h"

using Tandrel::Game;

REGISTER_COMPONENT(LevelPreviewPopup);

void LevelPreviewPopup::Describe(Schema<LevelPreviewPopup>& schema) {
    schema.Field("LevelPreviewButtonPrefab", &LevelPreviewPopup::LevelPreviewButtonPrefab)
        .Field("LevelButtonContainer", &LevelPreviewPopup::LevelButtonContainer)
        .Operation("ShowPopup", &LevelPreviewPopup::ShowPopup, Caller::Code)
        .Operation("ClosePopup", &LevelPreviewPopup::ClosePopup)
        .Operation("LaunchLevel", &LevelPreviewPopup::LaunchLevel, Caller::Code);
}

void LevelPreviewPopup::ShowPopup(int levelIndex) {
    ClosePopup();
    // Noted at each opening, since OnFrame would close the new card at once if this still held an
    // earlier sketchbook.
    shownSketchbook = Game::Inst->CurrentSketchbook();
    // ClosePopup has just switched this object off, also when no card was up.
    Owner().SetActive(true);
    currentLevelPreviewButton = LevelPreviewButtonPrefab.Instantiate(LevelButtonContainer);
    currentLevelPreviewButton->Init(levelIndex, *this);
}

void LevelPreviewPopup::ClosePopup() {
    Owner().SetActive(false);
    if (currentLevelPreviewButton) currentLevelPreviewButton->Owner().Destroy();
    // The emptied handle is how Refresh and the next ClosePopup know that there is no card.
    currentLevelPreviewButton = {};
}

void LevelPreviewPopup::Refresh() {
    // The same card is filled again with its own index, which rereads stars, lock and pencil.
    if (currentLevelPreviewButton)
        currentLevelPreviewButton->Init(currentLevelPreviewButton->LevelIndex, *this);
}

void LevelPreviewPopup::LaunchLevel(int levelIndex) { Tandrel::LaunchRound(PanelID::GameSelect, levelIndex); }

void LevelPreviewPopup::OnFrame() {
    // The navigation bar can lead away from an open card, and back to the hub with another sketchbook.
    if (shownSketchbook != Game::Inst->CurrentSketchbook()) ClosePopup();
}
