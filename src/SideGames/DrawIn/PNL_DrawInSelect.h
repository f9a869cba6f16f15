#pragma once

#include "Screens/Carousel/CardList.h"
#include "SideGames/SideGameChooser.h"

class UI_DrawInButton;

/// The line-length game's levels, a page at a time.
class PNL_DrawInSelect : public SideGameChooser {
public:
    static void Describe(Schema<PNL_DrawInSelect>& schema);
    static inline Handle<PNL_DrawInSelect> Inst;

    /// To the page of the first level without a rating, or else the first page.
    void GoToNextIncomplete();

private:
    void OnWake() override { Inst = this; }
    void OnEnable() override;
    int LevelCount() const override;
    int CurrentLevel() const override;
    void ShowLevels(int first, int count, Object& holder) override;

    Template<UI_DrawInButton> levelButtonPrefab;
    Handle<Object> unlockButton;  // optional, and never shown
    CardList<UI_DrawInButton> LevelButtonInstances;
};
