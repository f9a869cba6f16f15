/*
 * Fills the picture chooser: the number of pictures comes from ColourIt's list of paths, and a
 * page shows one button per picture.
 */
#include "SideGames/ColourIt/PNL_ColourItSelect.h"

#include "Engine/Assets/Schema.h"
#include "SideGames/ColourIt/ColourIt.h"
#include "SideGames/ColourIt/UI_ColourItButton.h"

REGISTER_COMPONENT(PNL_ColourItSelect);

void PNL_ColourItSelect::Describe(Schema<PNL_ColourItSelect>& schema) {
    schema.Inherit<SideGameChooser>().Field("levelButtonPrefab", &PNL_ColourItSelect::levelButtonPrefab);
}

int PNL_ColourItSelect::LevelCount() const { return static_cast<int>(ColourIt::Inst->colouringPaths.size()); }

int PNL_ColourItSelect::CurrentLevel() const { return ColourIt::CurrentLevelIndex(); }

void PNL_ColourItSelect::ShowLevels(int first, int count, Object& holder) {
    LevelButtonInstances.Show(count, levelButtonPrefab, holder);
    // Slots count from 0 on each page; with `first` at 6, slot 2 shows picture 8.
    for (int slot = 0; slot < count; ++slot) LevelButtonInstances[slot].Init(first + slot);
}
