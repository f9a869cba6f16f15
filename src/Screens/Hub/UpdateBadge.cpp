/*
 * Keeps a badge object's active state in step with whether its screen's update has been seen.
 */
#include "Screens/Hub/UpdateBadge.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Screens/Hub/PNL_GameSelect.h"

REGISTER_COMPONENT(UpdateBadge);

void UpdateBadge::Describe(Schema<UpdateBadge>& schema) {
    schema.Field("screen", &UpdateBadge::screen).Field("badge", &UpdateBadge::badge);
}

void UpdateBadge::OnWake() {
    PanelManager::Instance->OnPanelStateChanged.Connect(*this, [this](PanelID, bool) { Refresh(); });
}

// SetActive is called only when the state differs, because the calendar's badge comes through here
// on each frame.
void UpdateBadge::Refresh() {
    if (const bool show = !PNL_GameSelect::UpdateSeen(screen); badge->ActiveSelf() != show)
        badge->SetActive(show);
}
