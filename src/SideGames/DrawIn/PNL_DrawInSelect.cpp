#include "SideGames/DrawIn/PNL_DrawInSelect.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"
#include "Engine/UI/GridLayout.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/Utilities/Routines.h"
#include "Screens/InLevel/PNL_Currency.h"
#include "SideGames/DrawIn/DrawIn.h"
#include "SideGames/DrawIn/UI_DrawInButton.h"

REGISTER_COMPONENT(PNL_DrawInSelect);

namespace {

constexpr int rowsOnAPage = 2;

int LevelCount() { return static_cast<int>(DrawIn::Inst->drawingPaths.size()); }
int LastPage() { return std::max(LevelCount() - 1, 0) / PNL_DrawInSelect::NumButtons(); }

}  // namespace

void PNL_DrawInSelect::Describe(Schema<PNL_DrawInSelect>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("levelButtonPrefab", &PNL_DrawInSelect::levelButtonPrefab)
        .Field("levelButtonHolder", &PNL_DrawInSelect::levelButtonHolder)
        .Field("levelText", &PNL_DrawInSelect::levelText)
        .Field("leftButton", &PNL_DrawInSelect::leftButton)
        .Field("rightButton", &PNL_DrawInSelect::rightButton)
        .Field("unlockButton", &PNL_DrawInSelect::unlockButton)
        .Operation("GoToCurrent", &PNL_DrawInSelect::GoToCurrent)
        .Operation("PageUp", &PNL_DrawInSelect::PageUp)
        .Operation("PageDown", &PNL_DrawInSelect::PageDown);
}

int PNL_DrawInSelect::NumButtons() { return Screen::Aspect() < 1.5f ? NumButtonsIpad : NumButtonsDefault; }

void PNL_DrawInSelect::OnEnable() {
    BasicPanel::OnEnable();
    StartRoutine(VaskUtils::WaitForCondition([] { return static_cast<bool>(PNL_Currency::Inst); },
                                             [] { PNL_Currency::Inst->starDisplay->SetActive(false); }));
    GoToNextIncomplete();
}

void PNL_DrawInSelect::GoToNextIncomplete() {
    int level = 0;
    while (level < LevelCount() && DrawIn::Inst->GetStarRating(level) > 0) ++level;
    GoToPage(level < LevelCount() ? level / NumButtons() : 0);
}

void PNL_DrawInSelect::GoToCurrent() { GoToPage(DrawIn::CurrentLevelIndex() / NumButtons()); }

void PNL_DrawInSelect::GoToPage(int page) {
    currentPage = Clamp(page, 0, LastPage());
    UpdateLevels();
}

void PNL_DrawInSelect::UpdateLevels() {
    DrawIn::Inst->UpdateLockedStates();
    const int first = currentPage * NumButtons();
    const int shown = std::min(NumButtons(), LevelCount() - first);
    levelText->SetSubstituteStrings(fmt::format("{}-{}", first + 1, first + shown));

    levelButtonHolder->columns = NumButtons() / rowsOnAPage;
    while (std::ssize(levelButtonInstances) < shown)
        levelButtonInstances.push_back(levelButtonPrefab.Instantiate(&levelButtonHolder->Owner()));
    for (int slot = 0; slot < std::ssize(levelButtonInstances); ++slot) {
        levelButtonInstances[slot]->Owner().SetActive(slot < shown);
        if (slot < shown) levelButtonInstances[slot]->Init(first + slot);
    }

    leftButton->SetActive(currentPage > 0);
    rightButton->SetActive(currentPage < LastPage());
    if (unlockButton) unlockButton->SetActive(false);
}
