#pragma once

#include "Engine/Scene/Component.h"

class Image;
class Label;
class LevelData;

/// A level's card: its number, picture, hero and stars.
class UI_LevelButton : public Component {
public:
    static void Describe(Schema<UI_LevelButton>& schema);

    /// Shows that level of the current sketchbook.
    virtual void Init(int levelIndex);
    /// Does nothing while the level is locked.
    virtual void BtnPlayLevel();
    void BtnUnlock();

    /// Within the sketchbook, or within the list of challenges.
    int LevelIndex = 0;

protected:
    void ShowLevel(const LevelData& level, int stars, bool unlocked);

private:
    Handle<Label> buttonText;
    Handle<Image> screenshotImage, characterImage;
    std::vector<Handle<Object>> starFills, lockedStateObjects, unlockedStateObjects;
};
