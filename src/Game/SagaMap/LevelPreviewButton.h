#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

class Image;
class Label;
class LevelPreviewPopup;

/// The preview's card: a level's number, picture, character and stars, and the pencil in use.
class LevelPreviewButton : public Component {
public:
    static void Describe(Schema<LevelPreviewButton>& schema);

    virtual void Init(int levelIndex, Handle<LevelPreviewPopup> popup);
    /// In the current sketchbook.
    int LevelIndex() const { return levelIndex; }

    /// Closes the preview, and starts the level if it is open. Fails when there is no such level.
    void BtnPlayLevel();
    /// Offers the advert that unlocks the sketchbook.
    void BtnUnlock();

private:
    void OnEnable() override { ShowCurrentPencil(); }
    void ShowCurrentPencil();

    Handle<Label> buttonText;
    Handle<Image> screenshotImage, characterImage, playerCurrentPenImage;
    std::vector<Handle<Object>> starFills, lockedStateObjects, unlockedStateObjects;

    int levelIndex = 0;
    Handle<LevelPreviewPopup> levelPopupContainer;
};
