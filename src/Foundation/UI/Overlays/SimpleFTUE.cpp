/*
 * Walks the player through hint screens one at a time and records in the preferences which ones
 * are done. OnEnable picks the first unseen screen, and FTUEComplete marks it and hides it. The
 * next hint appears only when the component is enabled again.
 */
#include "Foundation/UI/Overlays/SimpleFTUE.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Platform/Host.h"
#include "Platform/Preferences.h"

REGISTER_COMPONENT(SimpleFTUE);

void SimpleFTUE::Describe(Schema<SimpleFTUE>& schema) {
    schema.Field("ftueHierarchy", &SimpleFTUE::ftueHierarchy)
        .Field("ftueSubScreens", &SimpleFTUE::ftueSubScreens)
        .Operation("FTUEComplete", &SimpleFTUE::FTUEComplete)
        .Operation("RestartFTUEAnimIfNecessary", &SimpleFTUE::RestartFTUEAnimIfNecessary);
}

std::string SimpleFTUE::KeyOf(const Object& screen) const {
    const Handle<Object> parent = Owner().Parent();
    // Parent "Hub", name "Hints" and screen "Tap" give "SimpleFTUE_Shown_Hub/Hints/Tap". Renaming
    // any of the three makes a finished hint count as unseen.
    return fmt::format("SimpleFTUE_Shown_{}/{}/{}", parent ? parent->Name() : "", Name(), screen.Name());
}

void SimpleFTUE::OnEnable() {
    if (ftueHierarchy) CheckForNextFTUE();
}

void SimpleFTUE::CheckForNextFTUE() {
    currentFTUEScreen = {};
    for (const Handle<Object>& screen : ftueSubScreens) {
        // Once a screen is chosen, the rest fail this test, so the loop also deactivates them.
        const bool show = !currentFTUEScreen && Platform::Prefs().GetInt(KeyOf(*screen)) == 0;
        if (show) currentFTUEScreen = screen;
        screen->SetActive(show);
    }
    ftueHierarchy->SetActive(static_cast<bool>(currentFTUEScreen));
}

void SimpleFTUE::FTUEComplete() {
    if (!currentFTUEScreen) Fail("currentFTUEScreen is null - FTUE screen was not enabled");
    Platform::Prefs().SetInt(KeyOf(*currentFTUEScreen), 1);
    Platform::Prefs().Save();
    ftueHierarchy->SetActive(false);
    // The field is emptied too, so a second call fails above until another hint is chosen.
    std::exchange(currentFTUEScreen, {})->SetActive(false);
}

void SimpleFTUE::RestartFTUEAnimIfNecessary() {
    const Handle<Animator> animator = currentFTUEScreen ? currentFTUEScreen->GetBelow<Animator>() : nullptr;
    if (!animator) return;
    animator->Owner().SetActive(false);
    animator->Owner().SetActive(true);
}
