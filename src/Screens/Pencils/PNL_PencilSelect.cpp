/*
 * Runs the pencil carousel: it filters the game's pencils into cards, tracks the selected one and
 * keeps the name, banners, buttons and scribble in step with it. Two kinds of index are in play: a
 * card's place in the row, as in displayIndex, and a pencil's index in the game's list, found
 * through displayToListedIndex. Selecting a card leads to SetActivePencil, which moves the
 * highlight, refreshes the buttons and starts the scribble; equipping or buying refreshes the
 * buttons again. displayIndex is -1 while nothing is selected.
 */
#include "Screens/Pencils/PNL_PencilSelect.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Scrolling/ScrollSnap.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Platform/Log.h"
#include "Screens/Pencils/PenScribble.h"
#include "Screens/Pencils/PencilPrice.h"
#include "Screens/Pencils/UI_PencilButton.h"

using Tandrel::Game;

REGISTER_COMPONENT(PNL_PencilSelect);

namespace {

// A locked pencil is not for sale, however many coins there are. A free one counts as for sale
// until it is purchased.
bool ForSale(const Pencil& pen) { return pen.Unlocked() && !pen.Purchased(); }

}  // namespace

void PNL_PencilSelect::Describe(Schema<PNL_PencilSelect>& schema) {
    schema.Inherit<CarouselPanel>()
        .Field("pencilButtonPrefab", &PNL_PencilSelect::pencilButtonPrefab)
        .Field("nameText", &PNL_PencilSelect::nameText)
        .Field("rarityBanners", &PNL_PencilSelect::rarityBanners)
        .Field("lockedButton", &PNL_PencilSelect::lockedButton)
        .Field("equippedButton", &PNL_PencilSelect::equippedButton)
        .Field("equipButton", &PNL_PencilSelect::equipButton)
        .Field("buyCoinsButton", &PNL_PencilSelect::buyCoinsButton)
        .Field("textCoinPrice", &PNL_PencilSelect::textCoinPrice)
        .Field("coinPrice", &PNL_PencilSelect::coinPrice)
        .Field("freeCaption", &PNL_PencilSelect::freeCaption)
        .Field("buyCoinsFace", &PNL_PencilSelect::buyCoinsFace)
        .Field("affordableSprite", &PNL_PencilSelect::affordableSprite)
        .Field("tooDearSprite", &PNL_PencilSelect::tooDearSprite)
        .Field("scribble", &PNL_PencilSelect::scribble)
        .Operation("BtnNext", &PNL_PencilSelect::BtnNext)
        .Operation("BtnPrev", &PNL_PencilSelect::BtnPrev)
        .Operation("BtnEquip", &PNL_PencilSelect::BtnEquip)
        .Operation("BtnBuyCoins", &PNL_PencilSelect::BtnBuyCoins);
}

void PNL_PencilSelect::OnEnable() {
    // UpdateButtons sets these only once a card is selected, so without this the last visit's
    // buttons would show until then. It comes before the base class's turn, so that a selection
    // made there is not hidden again.
    for (const Handle<Object>& button : {lockedButton, equippedButton, equipButton, buyCoinsButton})
        button->SetActive(false);
    CarouselPanel::OnEnable();
}

void PNL_PencilSelect::OnFrame() {
    // Each frame, as a round's coins may still be landing.
    if (const Template<Pencil> pen = SelectedPencil())
        buyCoinsFace->SetSprite(pen->Affordable() ? affordableSprite : tooDearSprite);
}

void PNL_PencilSelect::OnDisable() {
    CarouselPanel::OnDisable();
    scribble->Stop();
    Deselect();
}

Template<Pencil> PNL_PencilSelect::SelectedPencil() const {
    return displayIndex < 0 ? nullptr : currentButtons[displayIndex].ShownPencil();
}

Template<DrawnLine> PNL_PencilSelect::SelectedPencilLine() const {
    const Template<Pencil> pen = SelectedPencil();
    // The default line serves both when nothing is selected and when the pencil has no line of its
    // own.
    return pen && pen->linePrefab ? pen->linePrefab : DrawingManager::Inst->defaultLinePrefab;
}

void PNL_PencilSelect::UpdatePencils() {
    // Has to come first, while displayIndex still refers to the cards as they were highlighted.
    Deselect();
    RefreshPencils();
    StartAt(StartIndex());
}

void PNL_PencilSelect::RefreshPencils() {
    const std::vector<Template<Pencil>>& pencils = Game::Inst->Pencils();
    displayToListedIndex.clear();
    // If pencils 0, 2 and 5 pass the test, the list becomes {0, 2, 5} and card 1 gets Init(2, 1).
    // An unlocked or purchased pencil stays listed even when it is not available for purchase.
    for (int i = 0; i < std::ssize(pencils); ++i)
        if (pencils[i]->isAvailableForPurchase || pencils[i]->Unlocked() || pencils[i]->Purchased())
            displayToListedIndex.push_back(i);

    currentButtons.Show(std::ssize(displayToListedIndex), pencilButtonPrefab, *buttonHolder);
    for (int i = 0; i < currentButtons.Count(); ++i) currentButtons[i].Init(displayToListedIndex[i], i);
}

// The result is a place in the row, not an index in the game's list: with {0, 2, 5} listed and
// pencil 5 equipped it is 2. It is -1 if the equipped pencil is not listed.
int PNL_PencilSelect::StartIndex() const {
    if (!Pencil::AtLeastOneBought())
        for (int i = 0; i < currentButtons.Count(); ++i)
            if (currentButtons[i].ShownPencil()->free) return i;
    const auto equipped = std::ranges::find(displayToListedIndex, Game::Inst->CurrentPencilIndex());
    return equipped == displayToListedIndex.end() ? -1
                                                  : static_cast<int>(equipped - displayToListedIndex.begin());
}

void PNL_PencilSelect::Deselect() {
    if (displayIndex >= 0) currentButtons[displayIndex].SetHighlighted(false);
    displayIndex = -1;
}

void PNL_PencilSelect::SetActivePencil(int index) {
    // Returns before Deselect, so the earlier selection survives while the carousel moves.
    if (scroll->Moving()) return;
    Deselect();
    if (index < 0 || index >= currentButtons.Count())
        return Log::Error("There is no registered display pencil under the display index {0}", index);
    // UpdateButtons and SelectedPencil read the pencil through displayIndex, so it is set before
    // either is used.
    displayIndex = index;
    currentButtons[index].SetHighlighted(true);
    UpdateButtons();
    scribble->Play(SelectedPencil());
}

// Needs a selected pencil, as it uses it unchecked; the callers make sure of one.
void PNL_PencilSelect::UpdateButtons() {
    const Template<Pencil> pen = SelectedPencil();
    nameText->SetCSVLineNo(pen->nameId);
    for (int i = 0; i < std::ssize(rarityBanners); ++i)
        rarityBanners[i]->SetActive(i == static_cast<int>(pen->rarity));

    // Being equipped hides both the locked and the equip button. An unlocked pencil that is not
    // equipped shows equip if purchased, and buy if not.
    const bool equipped = pen == Game::CurrentPencilPrefab();
    equippedButton->SetActive(equipped);
    lockedButton->SetActive(!equipped && !pen->Unlocked());
    equipButton->SetActive(!equipped && pen->Purchased());
    buyCoinsButton->SetActive(ForSale(*pen));
    textCoinPrice->SetText(PriceText(*pen));
    coinPrice->SetActive(!pen->free);
    freeCaption->SetActive(pen->free);
    // The cards carry equipped and locked icons of their own, which may have changed too.
    // displayIndex and the highlight are left alone.
    RefreshPencils();
}

// A button acts a moment after it is pressed, by when the carousel may have come to rest on another pencil.

void PNL_PencilSelect::BtnEquip() {
    const Template<Pencil> pen = SelectedPencil();
    if (!pen || !pen->Purchased()) return;
    // The new id is set first, since the spawn below and the comparison in UpdateButtons both ask
    // the game for the current pencil.
    Game::Inst->SetCurrentPencilId(pen->nameId);
    DrawingManager::Inst->SpawnPencil(Game::CurrentPencilPrefab());
    UpdateButtons();
    Audio::Play("UI_Equip_Pencil");
}

void PNL_PencilSelect::BtnBuyCoins() {
    const Template<Pencil> pen = SelectedPencil();
    // The purchase is tried only after the other two tests pass, and the buttons are refreshed
    // only if it succeeds.
    if (pen && ForSale(*pen) && pen->CoinPurchase()) UpdateButtons();
}
