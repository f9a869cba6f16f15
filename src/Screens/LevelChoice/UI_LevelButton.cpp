/*
 * Starts the round of a level grid card from the level select screen, provided MayPlay agrees.
 */
#include "Screens/LevelChoice/UI_LevelButton.h"

#include "Engine/Assets/Schema.h"
#include "Game/LevelLaunch.h"

REGISTER_COMPONENT(UI_LevelButton);

void UI_LevelButton::Describe(Schema<UI_LevelButton>& schema) { schema.Inherit<LevelCard>(); }

void UI_LevelButton::BtnPlayLevel() {
    if (MayPlay()) Tandrel::LaunchRound(PanelID::LevelSelect, LevelIndex);
}
