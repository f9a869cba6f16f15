#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/UI/Panels/PanelID.h"

/// Shows a badge until the player has been to a screen; on the calendar, while a reward waits there.
class UpdateBadge : public Component {
public:
    static void Describe(Schema<UpdateBadge>& schema);

private:
    void OnWake() override;
    void OnEnable() override { Refresh(); }
    /// The calendar's badge is looked at each frame: a claim, and midnight, change it with no screen
    /// changing.
    void OnFrame() override {
        if (screen == PanelID::AdventCalendar) Refresh();
    }
    void Refresh();

    PanelID screen = PanelID::None;
    Handle<Object> badge;
};
