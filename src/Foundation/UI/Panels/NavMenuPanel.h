#pragma once

#include "Engine/Assets/Event.h"
#include "Foundation/UI/Panels/PanelID.h"

/// How the navigation bar looks and acts over the screen that carries this. Other screens hide the bar.
class NavMenuPanel : public Component {
public:
    static void Describe(Schema<NavMenuPanel>& schema);

    bool showHomeButton = false, showSettingsButton = false, showCoinBoostButton = false,
         showBackButton = false;
    bool overrideBackButton = false, usePrevNavPanelOnBack = false;
    Event backButtonEvent;
    /// The screen that it belongs to, known once it has woken.
    PanelID panelId = PanelID::None;

private:
    void OnWake() override;
};
