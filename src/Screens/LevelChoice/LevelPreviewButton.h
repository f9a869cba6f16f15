#pragma once

#include "Screens/LevelChoice/LevelCard.h"

class LevelPreviewPopup;

/// The preview's card, which also shows the pencil in use.
class LevelPreviewButton : public LevelCard {
public:
    static void Describe(Schema<LevelPreviewButton>& schema);

    virtual void Init(int levelIndex, Handle<LevelPreviewPopup> popup);
    /// Closes the preview, and starts the level if it is open.
    void BtnPlayLevel() override;

private:
    void OnEnable() override { ShowCurrentPencil(); }
    void ShowCurrentPencil();

    Handle<Image> playerCurrentPenImage;

    Handle<LevelPreviewPopup> levelPopupContainer;
};
