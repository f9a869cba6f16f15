/*
 * Shows or hides a scene behind the menus and tells its camera's animator which location to take.
 * Menu code reaches it through Instance, and a notifier placed on a button forwards its call the
 * same way.
 */
#include "Foundation/UI/Overlays/UI3DBackground.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(UI3DBackground);
REGISTER_COMPONENT(UI3DBackgroundNotifier);

void UI3DBackground::Describe(Schema<UI3DBackground>& schema) {
    schema.Field("disableOnAwake", &UI3DBackground::disableOnAwake)
        .Field("cameraAnimator", &UI3DBackground::cameraAnimator)
        .Field("backgroundContainer", &UI3DBackground::backgroundContainer)
        .Field("onBGEnabled", &UI3DBackground::onBGEnabled)
        .Field("onBGDisabled", &UI3DBackground::onBGDisabled)
        .Field("location", &UI3DBackground::location)
        .Operation("ToggleVisibility", &UI3DBackground::ToggleVisibility, Caller::Code)
        .Operation("SetLocation", &UI3DBackground::SetLocation);
}

void UI3DBackground::OnWake() {
    // A later background leaves Instance alone, so notifiers keep addressing the first.
    if (!Instance) Instance = this;
    // Goes through ToggleVisibility, so onBGDisabled is raised on waking as well.
    if (disableOnAwake) ToggleVisibility(false);
}

void UI3DBackground::ToggleVisibility(bool enabled) {
    backgroundContainer->SetActive(enabled);
    (enabled ? onBGEnabled : onBGDisabled).Invoke();
}

void UI3DBackground::SetLocation(int id) {
    // GetCurrentLocation reports the new location at once, whatever the animator is still playing.
    location = id;
    cameraAnimator->SetInt("Location", id);
}

void UI3DBackgroundNotifier::Describe(Schema<UI3DBackgroundNotifier>& schema) {
    schema.Field("location", &UI3DBackgroundNotifier::location)
        .Operation("SetLocation", &UI3DBackgroundNotifier::SetLocation);
}
