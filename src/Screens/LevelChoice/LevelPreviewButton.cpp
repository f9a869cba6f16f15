/*
 * Adds the pencil in use to a level card and passes its button press on to the popup. Init has to
 * run before BtnPlayLevel, because it stores the popup that launches the level and closes the
 * card.
 */
#include "Screens/LevelChoice/LevelPreviewButton.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/Image.h"
#include "Foundation/Utilities/Collections.h"
#include "Game/Game.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Screens/LevelChoice/LevelPreviewPopup.h"

using Tandrel::Game;

REGISTER_COMPONENT(LevelPreviewButton);

void LevelPreviewButton::Describe(Schema<LevelPreviewButton>& schema) {
    schema.Inherit<LevelCard>().Field("playerCurrentPenImage", &LevelPreviewButton::playerCurrentPenImage);
}

void LevelPreviewButton::Init(int levelIndex, Handle<LevelPreviewPopup> popup) {
    levelPopupContainer = popup;
    ShowSketchbookLevel(levelIndex);
    ShowCurrentPencil();
}

void LevelPreviewButton::ShowCurrentPencil() {
    const Game& game = *Game::Inst;
    playerCurrentPenImage->SetSprite(VaskUtils::At(game.Pencils(), game.CurrentPencilIndex())->menuSprite);
}

void LevelPreviewButton::BtnPlayLevel() {
    // The launch comes first because ClosePopup destroys this card, which holds LevelIndex. A
    // locked level only closes the popup.
    if (MayPlay()) levelPopupContainer->LaunchLevel(LevelIndex);
    levelPopupContainer->ClosePopup();
}
