/*
 * Holds the navigation bar settings of one screen, which Panel hands to the bar through the
 * manager's OnNavMenuShown signal.
 */
#include "Foundation/UI/Panels/NavMenuPanel.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/Panel.h"

REGISTER_COMPONENT(NavMenuPanel);

void NavMenuPanel::Describe(Schema<NavMenuPanel>& schema) {
    schema.Field("showHomeButton", &NavMenuPanel::showHomeButton)
        .Field("showSettingsButton", &NavMenuPanel::showSettingsButton)
        .Field("showCoinBoostButton", &NavMenuPanel::showCoinBoostButton)
        .Field("showBackButton", &NavMenuPanel::showBackButton)
        .Field("overrideBackButton", &NavMenuPanel::overrideBackButton)
        .Field("usePrevNavPanelOnBack", &NavMenuPanel::usePrevNavPanelOnBack)
        .Field("backButtonEvent", &NavMenuPanel::backButtonEvent);
}

// Needs a Panel that this search can find. The id is copied once, so a later change to it is not
// seen here.
void NavMenuPanel::OnWake() { panelId = Owner().GetAbove<Panel>()->id; }
