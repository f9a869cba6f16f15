#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/Scene/Component.h"

class Image;
class Pencil;

/// A pencil's card on the pencil screen's carousel.
class UI_PencilButton : public Component {
public:
    static void Describe(Schema<UI_PencilButton>& schema);

    /// Shows the pencil with that index in `Game::Pencils()`, as the card at that place in the row.
    void Init(int pencilIndex, int displayIndex);
    void SetHighlighted(bool highlighted);
    /// Brings this card to the middle.
    void BtnSelectPencil();

    const Template<Pencil>& ShownPencil() const { return pencil; }

private:
    Handle<Image> buttonImage;
    Handle<Object> highlighedObject, equippedIcon, lockedIcon;

    Template<Pencil> pencil;
    int displayIndex = 0;
};
