/*
 * Pages the levels and opens on the first one still without a rating, leaving the paging itself to
 * SideGameChooser and each card to UI_DrawInButton.
 */
#include "SideGames/DrawIn/PNL_DrawInSelect.h"

#include "Engine/Assets/Schema.h"
#include "SideGames/DrawIn/DrawIn.h"
#include "SideGames/DrawIn/UI_DrawInButton.h"

REGISTER_COMPONENT(PNL_DrawInSelect);

void PNL_DrawInSelect::Describe(Schema<PNL_DrawInSelect>& schema) {
    schema.Inherit<SideGameChooser>()
        .Field("levelButtonPrefab", &PNL_DrawInSelect::levelButtonPrefab)
        .Field("unlockButton", &PNL_DrawInSelect::unlockButton)
        .Operation("GoToNextIncomplete", &PNL_DrawInSelect::GoToNextIncomplete, Caller::Code);
}

void PNL_DrawInSelect::OnEnable() {
    SideGameChooser::OnEnable();
    GoToNextIncomplete();
}

void PNL_DrawInSelect::GoToNextIncomplete() {
    int level = 0;
    while (level < LevelCount() && DrawIn::Inst->GetStarRating(level) > 0) ++level;
    // With 6 buttons a page, a first unrated level of index 8 lands on page 1, counted from 0.
    GoToPage(level < LevelCount() ? level / NumButtons() : 0);
}

int PNL_DrawInSelect::LevelCount() const { return static_cast<int>(DrawIn::Inst->drawingPaths.size()); }

int PNL_DrawInSelect::CurrentLevel() const { return DrawIn::CurrentLevelIndex(); }

void PNL_DrawInSelect::ShowLevels(int first, int count, Object& holder) {
    // Must run before the cards' Init, which reads the Unlocked flags and would otherwise miss a
    // rating just earned.
    DrawIn::Inst->UpdateLockedStates();
    LevelButtonInstances.Show(count, levelButtonPrefab, holder);
    for (int slot = 0; slot < count; ++slot) LevelButtonInstances[slot].Init(first + slot);
    if (unlockButton) unlockButton->SetActive(false);
}
