#pragma once

#include "Engine/Assets/Asset.h"
#include "Screens/Carousel/CardList.h"
#include "Screens/Carousel/CarouselPanel.h"

class DrawnLine;
class Image;
class Label;
class PenScribble;
class Pencil;
class Sprite;
class UI_PencilButton;
namespace Quorvant {
class UILocLabelText;
}

/// The pencil screen: a carousel of the collection, whose selected pencil scribbles and can be bought or
/// equipped.
class PNL_PencilSelect : public CarouselPanel {
public:
    static void Describe(Schema<PNL_PencilSelect>& schema);
    static inline Handle<PNL_PencilSelect> Inst;

    /// Empty while nothing is selected.
    Template<Pencil> SelectedPencil() const;
    /// The line that the selected pencil draws.
    Template<DrawnLine> SelectedPencilLine() const;

    /// Lists the pencils and starts at the equipped one, or at a free one until something has been bought.
    void UpdatePencils();
    /// Selects the card at that place, unless the carousel is still moving.
    void SetActivePencil(int index);
    /// Glides to the card at that place; the index is clamped.
    void GoToPencil(int index) { GlideTo(index); }
    void BtnNext() { GoToPencil(displayIndex + 1); }
    void BtnPrev() { GoToPencil(displayIndex - 1); }
    void BtnEquip();
    /// With too few coins, nothing changes.
    void BtnBuyCoins();

private:
    void OnWake() override { Inst = this; }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void Rebuild() override { UpdatePencils(); }
    void OnCardSelected(int index) override { SetActivePencil(index); }
    int StepCount() const override { return currentButtons.Count(); }

    void RefreshPencils();
    void UpdateButtons();
    void Deselect();
    int StartIndex() const;

    Template<UI_PencilButton> pencilButtonPrefab;
    Handle<Quorvant::UILocLabelText> nameText;
    std::vector<Handle<Object>> rarityBanners;  // by the value of the rarity
    Handle<Object> lockedButton, equippedButton, equipButton, buyCoinsButton;
    Handle<Label> textCoinPrice;
    /// The coin and its count, in place of which a free pencil's button reads only "Free".
    Handle<Object> coinPrice, freeCaption;
    Handle<Image> buyCoinsFace;
    AssetRef<Sprite> affordableSprite, tooDearSprite;
    Handle<PenScribble> scribble;

    CardList<UI_PencilButton> currentButtons;
    std::vector<int> displayToListedIndex;  // each card's index in `Game::Pencils()`
    int displayIndex = -1;
};
