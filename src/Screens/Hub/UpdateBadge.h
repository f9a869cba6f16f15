#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/UI/Panels/PanelID.h"

/// Shows a badge until the player has been to a screen.
class UpdateBadge : public Component {
public:
    static void Describe(Schema<UpdateBadge>& schema);

private:
    void OnWake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    PanelID screen = PanelID::None;
    Handle<Object> badge;
};
