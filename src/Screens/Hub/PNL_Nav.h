#pragma once

#include "Engine/Assets/Asset.h"
#include "Foundation/UI/Panels/BasicPanel.h"
#include "Foundation/UI/Panels/PanelID.h"

class NavMenuPanel;
class SeasonDefinition;

/// The navigation bar above the menus. Each screen that has a `NavMenuPanel` says which buttons it shows.
class PNL_Nav : public BasicPanel {
public:
    static void Describe(Schema<PNL_Nav>& schema);
    static inline Handle<PNL_Nav> Inst;
    /// That of the screen shown last.
    static inline Handle<NavMenuPanel> CurrentNavMenuPanel;

    /// Makes that configuration the current one.
    void Show(Handle<NavMenuPanel> navMenuPanel);
    /// Shows or hides the home, settings and back buttons.
    void UpdateDynamicDisplayOptions();
    /// Whether the back button is on the screen, and so whether the back key stands for it.
    bool BackButtonActive() const { return backButton && backButton->IsActive(); }
    /// Whether a carousel's scrolling is locked.
    bool SliderDisabled() const;

    void BtnBack();
    void BtnHome();
    void BtnPencils() { OpenOverLastScreen(PanelID::PencilSelect); }
    void BtnSettings() { OpenOverLastScreen(PanelID::Settings); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void OpenOverLastScreen(PanelID target);
    void GameSelectPanelStateChangeCallback(PanelID panel, bool state);
    void UpdateLimitedSeason();

    Handle<Object> homeButton, settingsButton, backButton, limitedSeasonButton;
    AssetRef<SeasonDefinition> limitedSeason;
    float limitedSeasonUpdateFrequency = 1;  // seconds between checks

    float limitedSeasonTimer = 0;
    bool isOnGameScreen = false, hasShownLimitedSeason = false;
    Handle<NavMenuPanel> prevNavMenuPanel;
};
