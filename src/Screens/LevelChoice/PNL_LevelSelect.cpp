/*
 * Shows the current sketchbook's levels as pages of cards, with arrows, name and star total. Every
 * page change goes through ShowPage to UpdateLevels, which brings the page into range and redraws
 * everything. Callers may therefore ask for a page that does not exist. The page size follows the
 * shape of the screen and can change while the panel is open.
 */
#include "Screens/LevelChoice/PNL_LevelSelect.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"
#include "Game/SagaMap/LevelStanding.h"
#include "Screens/LevelChoice/SketchbookAdvert.h"
#include "Screens/LevelChoice/UI_LevelButton.h"

using Tandrel::Game;

REGISTER_COMPONENT(PNL_LevelSelect);

namespace {

constexpr int rowsOnPage = 2;

}  // namespace

void PNL_LevelSelect::Describe(Schema<PNL_LevelSelect>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("levelButtonPrefab", &PNL_LevelSelect::levelButtonPrefab)
        .Field("levelButtonHolder", &PNL_LevelSelect::levelButtonHolder)
        .Field("leftButton", &PNL_LevelSelect::leftButton)
        .Field("rightButton", &PNL_LevelSelect::rightButton)
        .Field("nameText", &PNL_LevelSelect::nameText)
        .Field("unlockButton", &PNL_LevelSelect::unlockButton)
        .Field("totalStarsText", &PNL_LevelSelect::totalStarsText)
        .Operation("GoToCurrent", &PNL_LevelSelect::GoToCurrent)
        .Operation("PageUp", &PNL_LevelSelect::PageUp)
        .Operation("PageDown", &PNL_LevelSelect::PageDown)
        .Operation("BtnManuallyUnlock", &PNL_LevelSelect::BtnManuallyUnlock, Caller::Code);
}

int PNL_LevelSelect::NumButtons() { return Screen::Aspect() < 1.5f ? NumButtonsIpad : NumButtonsDefault; }

void PNL_LevelSelect::OnEnable() {
    BasicPanel::OnEnable();
    UpdateLevels();
}

// Going from six to four a page, page 2 began with level 12, and 12 / 4 gives page 3. The other
// way, page 2 began with level 8, and 8 / 6 gives page 1, which holds levels 6 to 11.
void PNL_LevelSelect::OnFrame() {
    // The window has changed shape: stay with the level that began the page.
    if (pageSize != NumButtons()) ShowPage(currentPage * pageSize / NumButtons());
}

void PNL_LevelSelect::UpdateLevels() {
    pageSize = NumButtons();
    // Pages count from 0: at six a page, 12 levels end on page 1 and 13 on page 2. With no levels,
    // -1 / 6 rounds toward zero and leaves page 0, with no cards.
    const int lastPage = (CurrentLevelCount() - 1) / pageSize;
    // PageUp and PageDown pass on their page unchecked, and a sketchbook with fewer levels may
    // have become current since the last layout.
    currentPage = Clamp(currentPage, 0, lastPage);
    const int first = currentPage * pageSize;

    levelButtonHolder->columns = pageSize / rowsOnPage;
    // The last page may be part full: with 13 levels, page 2 starts at 12 and shows min(6, 1) = 1
    // card.
    LevelButtonInstances.Show(std::min(pageSize, CurrentLevelCount() - first), levelButtonPrefab,
                              levelButtonHolder->Owner());
    for (int i = 0; i < LevelButtonInstances.Count(); ++i) LevelButtonInstances[i].Init(first + i);

    leftButton->SetActive(currentPage > 0);
    rightButton->SetActive(currentPage < lastPage);
    if (const auto book = Game::Inst->CurrentSketchbook())
        nameText->SetSubstituteStrings(book->sketchbookName);
    if (totalStarsText)
        totalStarsText->SetText(
            fmt::format("{0}/{1}", Game::CurrentTotalStars(), Game::CurrentTotalPossibleStars()));
    if (unlockButton) unlockButton->SetActive(false);
}

void PNL_LevelSelect::ShowPage(int page) {
    currentPage = page;
    UpdateLevels();
}

void PNL_LevelSelect::GoToCurrent() { ShowPage(Game::Inst->CurrentLevelIndex() / NumButtons()); }

void PNL_LevelSelect::GoToNextIncomplete() {
    // Only stars are looked at, not locks. With stars 3, 1, 0 the search stops at level 2, which
    // is on page 0.
    for (int level = 0; level < CurrentLevelCount(); ++level)
        if (StarsOfLevel(level) == 0) return ShowPage(level / NumButtons());
    ShowPage(0);
}

void PNL_LevelSelect::BtnManuallyUnlock() {
    // The callback captures no panel and looks Inst up when it runs, so it does nothing if there
    // is no panel by then.
    OfferSketchbookAdvert([] {
        if (Inst) Inst->UpdateLevels();
    });
}
