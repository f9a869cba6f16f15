/*
 * Fills one thumbnail with a picture from ColourIt and, when pressed, makes that picture the
 * current level and swaps the chooser for the colouring screen.
 */
#include "SideGames/ColourIt/UI_ColourItButton.h"

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/UI/Image.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/Routines.h"
#include "SideGames/ColourIt/ColourIt.h"
#include "SideGames/ColourIt/ColouringInDefinition.h"
#include "SideGames/ColourIt/PNL_ColourIt.h"

REGISTER_COMPONENT(UI_ColourItButton);

void UI_ColourItButton::Describe(Schema<UI_ColourItButton>& schema) {
    schema.Field("thumbnailImage", &UI_ColourItButton::thumbnailImage)
        .Operation("BtnPlayLevel", &UI_ColourItButton::BtnPlayLevel);
}

void UI_ColourItButton::Init(int index) {
    levelIndex = index;
    thumbnailImage->SetSprite(ColourIt::Inst->LoadPicture(index)->drawingSprite);
    // The handle is static, so whichever thumbnail comes first schedules the unload for the next
    // frame, and those that find it set add none.
    if (!clearingResources) clearingResources = StartRoutine(VaskUtils::NextFrame(Content::UnloadUnused));
}

void UI_ColourItButton::BtnPlayLevel() {
    PanelManager& panels = *PanelManager::Instance;
    // Another thumbnail, pressed in the same moment, may have got there first.
    if (!panels.IsScreenShown(PanelID::ColourItSelect)) return;
    // The index is stored before SpawnDrawing is called, and levelIndex is whatever the last Init
    // set.
    ColourIt::SetCurrentLevelIndex(levelIndex);
    panels.SwitchToScreen(PanelID::ColourItSelect, PanelID::ColourIt);
    panels.DisableScreen(PanelID::Nav);
    PNL_ColourIt::Inst->SpawnDrawing();
    Audio::Play("UI_LevelStart");
}
