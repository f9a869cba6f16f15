/*
 * Fills a carousel card from a pencil's index in the game's list and the card's place in the row.
 * The index picks the pencil and decides the equipped icon, while the place is kept for
 * BtnSelectPencil. Init leaves the highlight alone, so the screen can refill its cards without
 * losing the selection.
 */
#include "Screens/Pencils/UI_PencilButton.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Foundation/Utilities/Collections.h"
#include "Game/Game.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Screens/Pencils/PNL_PencilSelect.h"

using Tandrel::Game;

REGISTER_COMPONENT(UI_PencilButton);

void UI_PencilButton::Describe(Schema<UI_PencilButton>& schema) {
    schema.Field("buttonImage", &UI_PencilButton::buttonImage)
        .Field("highlighedObject", &UI_PencilButton::highlighedObject)
        .Field("equippedIcon", &UI_PencilButton::equippedIcon)
        .Field("lockedIcon", &UI_PencilButton::lockedIcon)
        .Operation("BtnSelectPencil", &UI_PencilButton::BtnSelectPencil);
}

void UI_PencilButton::Init(int pencilIndex, int place) {
    pencil = VaskUtils::At(Game::Inst->Pencils(), pencilIndex);
    displayIndex = place;
    if (pencil->menuSprite) buttonImage->SetSprite(pencil->spriteRenderer->sprite);
    equippedIcon->SetActive(pencilIndex == Game::Inst->CurrentPencilIndex());
    lockedIcon->SetActive(!pencil->Unlocked());
}

void UI_PencilButton::SetHighlighted(bool highlighted) { highlighedObject->SetActive(highlighted); }

// This only starts the glide; the selection changes when the panel reports a card to
// SetActivePencil.
void UI_PencilButton::BtnSelectPencil() { PNL_PencilSelect::Inst->GoToPencil(displayIndex); }
