#pragma once

#include "Foundation/UI/Panels/BasicPanel.h"
#include "Screens/Carousel/CardList.h"

class GridLayout;
class Label;
class UI_LevelButton;
namespace Quorvant {
class UILocLabelText;
}

/// The levels of the current sketchbook, a page at a time.
class PNL_LevelSelect : public BasicPanel {
public:
    static constexpr int NumButtonsDefault = 6, NumButtonsIpad = 4;

    static void Describe(Schema<PNL_LevelSelect>& schema);
    static inline Handle<PNL_LevelSelect> Inst;

    /// How many levels a page holds: fewer on a squarer screen.
    static int NumButtons();

    void UpdateLevels();
    /// Turns to the first level without stars, or else to the first page.
    void GoToNextIncomplete();
    void GoToCurrent();
    void PageUp() { ShowPage(currentPage + 1); }
    void PageDown() { ShowPage(currentPage - 1); }
    /// Offers a rewarded advert that unlocks the current sketchbook.
    void BtnManuallyUnlock();

private:
    void OnWake() override { Inst = this; }
    void OnEnable() override;
    void OnFrame() override;

    void ShowPage(int page);

    Template<UI_LevelButton> levelButtonPrefab;
    Handle<GridLayout> levelButtonHolder;
    Handle<Object> leftButton, rightButton;
    Handle<Quorvant::UILocLabelText> nameText;
    // These two are optional.
    Handle<Object> unlockButton;
    Handle<Label> totalStarsText;

    CardList<UI_LevelButton> LevelButtonInstances;
    int currentPage = 0;
    int pageSize = 0;  // as last laid out
};
