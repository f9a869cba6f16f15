#pragma once

#include "Engine/Assets/Template.h"
#include "Foundation/UI/Panels/BasicPanel.h"

class GridLayout;
class UI_DrawInButton;
namespace Quorvant {
class UILocLabelText;
}

/// The line-length game's levels, a page at a time.
class PNL_DrawInSelect : public BasicPanel {
public:
    static constexpr int NumButtonsDefault = 10, NumButtonsIpad = 6;

    static void Describe(Schema<PNL_DrawInSelect>& schema);
    static inline Handle<PNL_DrawInSelect> Inst;

    /// On a page; fewer on a squarer screen.
    static int NumButtons();
    /// Shows the current page afresh.
    void UpdateLevels();
    /// To the page of the first level without a rating, or else the first page.
    void GoToNextIncomplete();
    void GoToCurrent();
    void PageUp() { GoToPage(currentPage + 1); }
    void PageDown() { GoToPage(currentPage - 1); }
    /// Those made so far, in the order of their slots.
    const std::vector<Handle<UI_DrawInButton>>& LevelButtonInstances() const { return levelButtonInstances; }

private:
    void OnWake() override { Inst = this; }
    void OnEnable() override;
    void GoToPage(int page);

    Template<UI_DrawInButton> levelButtonPrefab;
    Handle<GridLayout> levelButtonHolder;
    Handle<Quorvant::UILocLabelText> levelText;
    Handle<Object> leftButton, rightButton;
    Handle<Object> unlockButton;  // optional, and never shown

    std::vector<Handle<UI_DrawInButton>> levelButtonInstances;
    int currentPage = 0;
};
