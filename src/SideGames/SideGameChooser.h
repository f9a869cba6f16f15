#pragma once

#include "Foundation/UI/Panels/BasicPanel.h"

class GridLayout;
namespace Quorvant {
class UILocLabelText;
}

/// Base of the screens that show a side game's levels a page at a time, with no stars on the currency bar.
class SideGameChooser : public BasicPanel {
public:
    static constexpr int NumButtonsDefault = 10, NumButtonsIpad = 6;

    static void Describe(Schema<SideGameChooser>& schema);

    /// On a page; fewer on a squarer screen.
    static int NumButtons();
    /// Shows the current page afresh.
    void UpdateLevels() { GoToPage(currentPage); }
    void GoToCurrent() { GoToPage(CurrentLevel() / NumButtons()); }
    void PageUp() { GoToPage(currentPage + 1); }
    void PageDown() { GoToPage(currentPage - 1); }

protected:
    void OnEnable() override;
    /// Or to the nearest one that exists.
    void GoToPage(int page);

private:
    virtual int LevelCount() const = 0;
    /// The one last opened.
    virtual int CurrentLevel() const = 0;
    /// Shows a button under `holder` for each of so many levels, and hides any others.
    virtual void ShowLevels(int first, int count, Object& holder) = 0;

    void OnFrame() override;

    Handle<GridLayout> levelButtonHolder;
    Handle<Quorvant::UILocLabelText> levelText;
    Handle<Object> leftButton, rightButton;

    int currentPage = 0;
    int pageSize = 0;  // as last laid out
};
