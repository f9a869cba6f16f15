#pragma once

#include "Screens/LevelChoice/LevelCard.h"

/// A card of the level grid.
class UI_LevelButton : public LevelCard {
public:
    static void Describe(Schema<UI_LevelButton>& schema);

    /// Shows that level of the current sketchbook.
    virtual void Init(int levelIndex) { ShowSketchbookLevel(levelIndex); }
    /// Does nothing while the level is locked.
    void BtnPlayLevel() override;
};
