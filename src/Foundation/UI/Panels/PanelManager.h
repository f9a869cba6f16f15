#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"
#include "Foundation/UI/Panels/PanelID.h"

class NavMenuPanel;
class Panel;
class PopupMessageBase;
class RateMePrompt;

/// The parent of all screens, and the only way in which they change.
///
/// When it wakes it wakes the components on every screen's root object, so that is where a screen connects to
/// the signals below.
class PanelManager : public Component {
public:
    using PanelEventDelegate = Signal<PanelID, bool>;

    static inline Handle<PanelManager> Instance;

    static void Describe(Schema<PanelManager>& schema);

    void SwitchToScreen(PanelID fromScreen, PanelID toScreen);
    /// Shows the screen with its animation, raising `OnScreenOpening` and `OnPanelStateChanged`.
    void EnableScreen(PanelID panelId);
    /// Shows the screen of that number, raising nothing.
    void EnableScreen(int panelNumber) { Transition(static_cast<PanelID>(panelNumber)); }
    /// The screen stays enabled until its animation ends. Fails when there is no such screen.
    void DisableScreen(PanelID panelId);
    // These three raise nothing.
    void EnableScreenInstant(PanelID panelId);
    /// The screen is gone before the next frame is drawn; the screens linked to it stay as they are.
    void DisableScreenInstant(PanelID panelId);
    void TurnOffScreenImmediately(PanelID panelId);
    /// Warns when there is no such screen.
    void Transition(PanelID panelId, std::string_view transitionName = "On");
    /// Disables every screen, then enables those listed.
    void EnableOnlyScreens(const std::vector<PanelID>& panelIds);
    void EnableOnlyScreen(PanelID panelId) { EnableOnlyScreens({panelId}); }
    /// Raises nothing.
    void DisableAllScreens(bool turnOffImmediately);

    /// Whether the screen's object is active, as it still is while it hides.
    bool IsScreenEnabled(PanelID panelId) const;
    /// Whether it is enabled and not hiding.
    bool IsScreenShown(PanelID panelId) const;

    /// The top of the navigation history, or `None`.
    PanelID PeekLastScreen() const { return navHistory.empty() ? PanelID::None : navHistory.back(); }
    bool IsScreenPrimaryActive(PanelID panelId) const { return panelId == PeekLastScreen(); }
    /// Unless it is already on top.
    void AddScreenToNavHistory(PanelID panelId);
    /// Fails, and empties the history, when that holds fewer than two screens.
    void NavigateBack();
    /// Unwinds the history to the screen, or to the fallback when the history lacks it.
    void ReturnToScreen(PanelID target);

    void SetPanelDisableCallback(PanelID panelId, Action callback);
    /// Runs the action once this frame has been drawn.
    void CallOnNextFrame(Action action);
    /// By `PanelID` number; a slot without a screen is empty.
    const std::vector<Handle<Panel>>& Panels() const { return panels; }

    Handle<PopupMessageBase> popupController;
    Handle<RateMePrompt> rateMe;

    /// After `EnableScreen` (true) or `DisableScreen` (false).
    PanelEventDelegate OnPanelStateChanged;
    /// Before `EnableScreen` shows a screen; the hub marks its badges as seen from here.
    Signal<PanelID> OnScreenOpening;
    /// A screen with that configuration has been enabled; the navigation bar shows it.
    Signal<NavMenuPanel&> OnNavMenuShown;

private:
    void OnWake() override;
    void OnStart() override;
    void Initialize();
    Handle<Panel> Find(PanelID panelId) const;
    Panel& Require(PanelID panelId) const;
    PanelID PopHistory();

    std::vector<PanelID> initialPanels;
    PanelID FallbackReturnToPanel = PanelID::MainMenu;
    std::vector<Handle<Panel>> panels;
    std::vector<PanelID> navHistory;
};
