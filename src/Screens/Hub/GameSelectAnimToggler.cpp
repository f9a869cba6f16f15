/*
 * Hides the hub's decorations once the hub panel exists, however late that is, and shows them
 * again on disabling.
 */
#include "Screens/Hub/GameSelectAnimToggler.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/Utilities/Routines.h"
#include "Screens/Hub/PNL_GameSelect.h"
#include "Screens/Hub/PNL_Settings.h"

REGISTER_COMPONENT(GameSelectAnimToggler);

void GameSelectAnimToggler::OnEnable() {
    StartRoutine(VaskUtils::WaitForCondition([] { return static_cast<bool>(PNL_GameSelect::Inst); },
                                             [] { PNL_GameSelect::Inst->ToggleAnims(false); }));
}

void GameSelectAnimToggler::OnDisable() {
    // While the settings object is active the decorations stay hidden, so disabling this component
    // then leaves them as they are.
    const bool inSettings = PNL_Settings::Inst && PNL_Settings::Inst->Owner().ActiveSelf();
    if (PNL_GameSelect::Inst && !inSettings) PNL_GameSelect::Inst->ToggleAnims(true);
}
