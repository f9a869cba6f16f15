#pragma once

#include "Engine/Assets/Event.h"
#include "Engine/Core/NamedEnum.h"

class Animator;

NAMED_ENUM(UIBackgroundIDs, MainMenu, Characters);

/// A scene behind the menus, whose camera an animator moves between locations.
class UI3DBackground : public Component {
public:
    /// The first that woke.
    static inline Handle<UI3DBackground> Instance;

    static void Describe(Schema<UI3DBackground>& schema);

    void ToggleVisibility(bool enabled);
    void SetLocation(int id);
    int GetCurrentLocation() const { return location; }

private:
    void OnWake() override;

    bool disableOnAwake = false;
    Handle<Animator> cameraAnimator;
    Handle<Object> backgroundContainer;
    Event onBGEnabled, onBGDisabled;
    int location = 0;
};

/// Lets a button move the menu background.
class UI3DBackgroundNotifier : public Component {
public:
    static void Describe(Schema<UI3DBackgroundNotifier>& schema);

    void SetLocation(int id) { UI3DBackground::Instance->SetLocation(id); }

private:
    UIBackgroundIDs location = UIBackgroundIDs::MainMenu;
};
