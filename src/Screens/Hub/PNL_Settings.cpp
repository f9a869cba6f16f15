/*
 * Registers the settings screen's button handlers by name and passes the two mute presses on to
 * the game's settings object, keeping no mute state here.
 */
#include "Screens/Hub/PNL_Settings.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Game/Settings.h"
#include "Screens/Hub/PNL_GameSelect.h"
#include "Screens/LevelChoice/PNL_SeasonSelect.h"

REGISTER_COMPONENT(PNL_Settings);

void PNL_Settings::Describe(Schema<PNL_Settings>& schema) {
    schema.Inherit<BasicPanel>()
        .Operation("BtnToggleSoundMute", &PNL_Settings::BtnToggleSoundMute)
        .Operation("BtnToggleMusicMute", &PNL_Settings::BtnToggleMusicMute)
        .Operation("CheckSeasonSelect", &PNL_Settings::CheckSeasonSelect);
}

void PNL_Settings::BtnToggleSoundMute() { Tandrel::Settings::Inst->ToggleSoundMute(); }

void PNL_Settings::BtnToggleMusicMute() { Tandrel::Settings::Inst->ToggleMusicMute(); }

// The two checks are independent, so both screens get their animations back if both are enabled.
// An enabled screen is taken to have set its Inst already.
void PNL_Settings::CheckSeasonSelect() {
    const PanelManager& panels = *PanelManager::Instance;
    if (panels.IsScreenEnabled(PanelID::GameSelect)) PNL_GameSelect::Inst->ToggleAnims(true);
    if (panels.IsScreenEnabled(PanelID::SeasonSelect)) PNL_SeasonSelect::Inst->ToggleAnims(true);
}
