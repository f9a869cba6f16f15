#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/UI/Panels/PanelID.h"

class Panel;

/// Lets a button change screens without code.
class PanelNotifier : public Component {
public:
    static void Describe(Schema<PanelNotifier>& schema);

    /// Enables `panelsToEnable`, then disables `panelsToDisable`.
    void TransitionAll();
    /// Goes from the screen that holds it to `panelToSwitchTo`.
    void Switch();

private:
    PanelID panelToSwitchTo = PanelID::None;
    std::vector<PanelID> panelsToEnable, panelsToDisable;
    Handle<Panel> parentPanel;
};

/// Retired: it only warns.
class PanelSwitchNotifier : public Component {
public:
    static void Describe(Schema<PanelSwitchNotifier>& schema);

    void Switch() { Warn(); }
    void BackButtonPressed(Handle<Object> = {}) { Warn(); }

private:
    void OnWake() override { Warn(); }
    static void Warn();

    PanelID PanelToSwitchTo = PanelID::None;
};
