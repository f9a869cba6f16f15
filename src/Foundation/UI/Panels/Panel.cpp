/*
 * Runs the life of one screen, from its hidden start through each show and hide. Init hides it and
 * wakes its components, and Transition then updates the state, the linked screens and the history
 * before playing the animator state. Hiding takes two steps: Transition sets the hiding flag, and
 * DisablePanel deactivates the object when the animation ends, which clears the flag in OnDisable.
 * Enabling a screen also decides whether the navigation bar is shown.
 */
#include "Foundation/UI/Panels/Panel.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/UI/CanvasGroup.h"
#include "Foundation/UI/Panels/NavMenuPanel.h"
#include "Foundation/UI/Panels/PanelManager.h"

REGISTER_COMPONENT(Panel);

void Panel::Describe(Schema<Panel>& schema) {
    schema.Field("id", &Panel::id)
        .Field("sendAnalyticsOnVisit", &Panel::sendAnalyticsOnVisit)
        .Field("addToNavigationHistory", &Panel::addToNavigationHistory)
        .Field("leavesNavBarAlone", &Panel::leavesNavBarAlone)
        .Field("enableObjectsOnEnable", &Panel::enableObjectsOnEnable)
        .Field("otherPanelsToShow", &Panel::otherPanelsToShow)
        .Field("otherPanelsToNotShow", &Panel::otherPanelsToNotShow)
        .Field("onTransitionOn", &Panel::onTransitionOn)
        .Field("otherPanelsToDisableWithThis", &Panel::otherPanelsToDisableWithThis)
        .Field("onTransitionOff", &Panel::onTransitionOff)
        .Operation("PerformDefaultOnTransition", &Panel::PerformDefaultOnTransition, Caller::Code)
        .Operation("PerformDefaultOffTransition", &Panel::PerformDefaultOffTransition, Caller::Code)
        .Operation("NavigateBack", &Panel::NavigateBack)
        .Operation("ReturnToScreen", &Panel::ReturnToScreen)
        .Operation("DisablePanel", &Panel::DisablePanel)
        .Operation("OnStartupComplete", &Panel::OnStartupComplete);
}

Animator& Panel::Anim() {
    if (!anim) anim = Get<Animator>();
    if (!anim) Fail("Could not find Animator component on '{}'", Name());
    return *anim;
}

void Panel::MakeInvisible() {
    if (!canvasGroup) canvasGroup = Get<CanvasGroup>();
    if (!canvasGroup) Fail("Could not find Canvas Group component on '{}'", Name());
    canvasGroup->alpha = 0;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
}

void Panel::Init() {
    // Called for its check alone: a screen without an animator fails here rather than at its first
    // transition.
    Anim();
    startupComplete = false;
    MakeInvisible();
    Owner().WakeComponents();
    navMenuPanel = Get<NavMenuPanel>();
}

void Panel::Transition(std::string_view name) {
    Animator& animator = Anim();
    PanelManager& manager = *PanelManager::Instance;
    // From here on OnStartupComplete leaves the screen alone, as it has been asked for or
    // dismissed deliberately.
    startupComplete = true;
    if (name == offTransitionName) {
        // An inactive screen does not count as hiding, since no animation would run to deactivate
        // it and so clear the flag.
        hiding = Owner().ActiveSelf();
        for (PanelID other : otherPanelsToDisableWithThis) manager.DisableScreen(other);
        onTransitionOff.Invoke();
    } else if (name == offIdleTransitionName) {
        // The instant hide leaves linked screens alone and raises no event, unlike "Off".
        hiding = Owner().ActiveSelf();
    } else if (name == onTransitionName || name == onIdleTransitionName) {
        // A screen that is called back before it has gone is not enabled anew, but must still claim the bar.
        if (std::exchange(hiding, false)) OnEnable();
        // Must come before the linked screens are shown. If two screens list each other, the
        // second then finds the first already shown and does not enable it again.
        Owner().SetActive(true);
        if (addToNavigationHistory) manager.AddScreenToNavHistory(id);
        for (PanelID other : otherPanelsToShow)
            if (!manager.IsScreenShown(other)) manager.EnableScreen(other);
        for (PanelID other : otherPanelsToNotShow) manager.DisableScreen(other);
        onTransitionOn.Invoke();
    }
    // The animator would only do so later in the frame, after a press that is under way has acted.
    if (hiding && canvasGroup) canvasGroup->interactable = false;
    // Hiding an inactive screen has still raised its event and disabled its linked screens by now,
    // but there is nothing to play.
    if (Owner().ActiveSelf()) animator.Play(name);
}

void Panel::NavigateBack() { PanelManager::Instance->NavigateBack(); }

void Panel::ReturnToScreen(PanelID target) { PanelManager::Instance->ReturnToScreen(target); }

void Panel::DisablePanel() {
    MakeInvisible();
    Owner().SetActive(false);
}

void Panel::OnStartupComplete() {
    // Hides the screen only if no transition has run since Init, and at most once, because the
    // flag is set either way.
    if (!std::exchange(startupComplete, true)) DisablePanel();
}

void Panel::OnEnable() {
    for (const Handle<Object>& object : enableObjectsOnEnable) object->SetActive(true);
    const Handle<PanelManager> manager = PanelManager::Instance;
    // The bar itself must not pass this point, or showing it would make it disable itself for want
    // of a NavMenuPanel.
    if (id == PanelID::Popups || id == PanelID::Nav || leavesNavBarAlone || !manager) return;
    if (navMenuPanel) {
        // The bar is enabled before the signal, so it is active when its new settings arrive.
        if (!manager->IsScreenShown(PanelID::Nav)) manager->EnableScreen(PanelID::Nav);
        manager->OnNavMenuShown.Raise(*navMenuPanel);
    } else if (manager->IsScreenEnabled(PanelID::Nav)) {
        manager->DisableScreen(PanelID::Nav);
    }
}

void Panel::OnDisable() {
    hiding = false;
    const Handle<PanelManager> manager = PanelManager::Instance;
    // The manager runs the callback because this object is going inactive. It receives a copy, so
    // the callback stays set and runs again after later deactivations.
    if (disableCallback && manager && manager->Owner().IsActive()) manager->CallOnNextFrame(disableCallback);
}
