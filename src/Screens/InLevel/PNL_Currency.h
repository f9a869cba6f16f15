#pragma once

#include "Foundation/UI/Panels/BasicPanel.h"
#include "Foundation/UI/Panels/PanelID.h"

/// The bar with the player's coins and stars, and the place to which other screens' coins fly.
class PNL_Currency : public BasicPanel {
public:
    static void Describe(Schema<PNL_Currency>& schema);
    static inline Handle<PNL_Currency> Inst;

    /// Switches from a screen that hides the bars to a menu, bringing both bars back.
    static void ReturnToMenus(PanelID from, PanelID to, bool showStars);
    /// For testing: grants a thousand coins.
    void BtnAddCurrency();

    Handle<Object> coinIcon, hintIcon;
    Handle<Object> starDisplay, hintDisplay;
    /// The parent of whatever flies to the icons.
    Handle<Object> flyoutContainer;

private:
    void OnWake() override;
    void OnEnable() override;
};
