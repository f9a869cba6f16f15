/*
 * Lays out one page of levels at a time, with a page size that depends on the screen's shape.
 * Enabling the panel, turning a page and a change of shape all lead to GoToPage, which sets the
 * range, the label, the grid and the arrows together.
 */
#include "SideGames/SideGameChooser.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"
#include "Engine/UI/GridLayout.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/Utilities/Routines.h"
#include "Screens/InLevel/PNL_Currency.h"

namespace {
constexpr int rowsOnAPage = 2;
}

void SideGameChooser::Describe(Schema<SideGameChooser>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("levelButtonHolder", &SideGameChooser::levelButtonHolder)
        .Field("levelText", &SideGameChooser::levelText)
        .Field("leftButton", &SideGameChooser::leftButton)
        .Field("rightButton", &SideGameChooser::rightButton)
        .Operation("GoToCurrent", &SideGameChooser::GoToCurrent)
        .Operation("PageUp", &SideGameChooser::PageUp)
        .Operation("PageDown", &SideGameChooser::PageDown);
}

int SideGameChooser::NumButtons() { return Screen::Aspect() < 1.5f ? NumButtonsIpad : NumButtonsDefault; }

void SideGameChooser::OnEnable() {
    BasicPanel::OnEnable();
    // The currency panel may not exist yet when this one is enabled, so hiding its stars waits for
    // it.
    StartRoutine(VaskUtils::WaitForCondition([] { return static_cast<bool>(PNL_Currency::Inst); },
                                             [] { PNL_Currency::Inst->starDisplay->SetActive(false); }));
    UpdateLevels();
}

void SideGameChooser::OnFrame() {
    if (pageSize != NumButtons()) UpdateLevels();  // the window has changed its shape
}

void SideGameChooser::GoToPage(int page) {
    pageSize = NumButtons();
    // With 23 levels and 10 to a page, the last page is 22 / 10 = 2, counted from 0. It then
    // starts at level 20 and holds 3, labelled 21-23.
    const int lastPage = std::max(LevelCount() - 1, 0) / pageSize;
    currentPage = Clamp(page, 0, lastPage);

    const int first = currentPage * pageSize;
    const int count = std::min(pageSize, LevelCount() - first);
    levelText->SetSubstituteStrings(fmt::format("{}-{}", first + 1, first + count));
    levelButtonHolder->columns = pageSize / rowsOnAPage;
    ShowLevels(first, count, levelButtonHolder->Owner());

    leftButton->SetActive(currentPage > 0);
    rightButton->SetActive(currentPage < lastPage);
}
