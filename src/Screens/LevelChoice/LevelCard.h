#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

class Image;
class Label;
class LevelData;

/// Base of the cards that show a level's number, picture, hero and stars, and start it.
class LevelCard : public Component {
public:
    static void Describe(Schema<LevelCard>& schema);

    virtual void BtnPlayLevel() = 0;
    /// Offers the advert that unlocks the sketchbook.
    void BtnUnlock();

    /// Within the current sketchbook, or within the list of challenges.
    int LevelIndex = 0;

protected:
    /// Shows that level of the current sketchbook.
    void ShowSketchbookLevel(int levelIndex);
    void ShowLevel(const LevelData& level, int stars, bool open);
    /// Whether the sketchbook's level may be played. Fails when there is no such level.
    bool MayPlay() const;

private:
    Handle<Label> buttonText;
    Handle<Image> screenshotImage, characterImage;
    std::vector<Handle<Object>> starFills, lockedStateObjects, unlockedStateObjects;
};
