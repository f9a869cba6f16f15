#pragma once

#include "Engine/Assets/Event.h"
#include "Foundation/UI/Panels/PanelID.h"

class Animator;
class CanvasGroup;
class NavMenuPanel;

/// The root of a screen. Code only ever hides a screen: its animator's "On" and "OnIdle" states make it
/// visible and interactive, and its "Off" and "OffIdle" states end by calling `DisablePanel`.
class Panel : public Component {
public:
    static constexpr std::string_view onTransitionName = "On", onIdleTransitionName = "OnIdle",
                                      offTransitionName = "Off", offIdleTransitionName = "OffIdle";

    static void Describe(Schema<Panel>& schema);

    /// For the manager: hides the screen and wakes its components, active or not.
    void Init();
    /// Plays one of the four states. Every show and hide goes through here.
    void Transition(std::string_view name);
    void PerformDefaultOnTransition() { Transition(onTransitionName); }
    void PerformDefaultOffTransition() { Transition(offTransitionName); }
    void NavigateBack();
    void ReturnToScreen(PanelID target);
    /// Ends a hide: makes the screen invisible and deactivates it.
    void DisablePanel();
    /// Hides a screen that became active without ever being shown.
    void OnStartupComplete();

    /// Active, and not on its way out.
    bool IsShown() const { return Owner().ActiveSelf() && !hiding; }
    /// Fails when the object has none.
    Animator& Anim();

    PanelID id = PanelID::None;
    /// Runs at the end of a frame in which the screen is deactivated.
    Action disableCallback;

private:
    void OnEnable() override;
    void OnDisable() override;
    void MakeInvisible();

    bool sendAnalyticsOnVisit = false;
    bool addToNavigationHistory = true;
    bool leavesNavBarAlone = false;  // for a bar that is shown beside it
    std::vector<Handle<Object>> enableObjectsOnEnable;
    std::vector<PanelID> otherPanelsToShow, otherPanelsToNotShow;
    Event onTransitionOn;
    std::vector<PanelID> otherPanelsToDisableWithThis;
    Event onTransitionOff;

    Handle<Animator> anim;
    Handle<CanvasGroup> canvasGroup;
    Handle<NavMenuPanel> navMenuPanel;
    bool startupComplete = false, hiding = false;
};
