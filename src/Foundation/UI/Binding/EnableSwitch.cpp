/*
 * Flips objects, components and animations between two looks when a flag is published. Registering
 * applies the key's last value at once, and `fieldEnabled` remembers it, so a repeated value does
 * nothing. Later enables find the switch registered and only replay the animations of the current
 * look.
 */
#include "Foundation/UI/Binding/EnableSwitch.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Foundation/Utilities/Routines.h"

REGISTER_COMPONENT(EnableSwitch);

namespace {

PerRun<bool> initialised;

}  // namespace

void EnableSwitch::AnimSwitchSpec::Describe(Schema<AnimSwitchSpec>& schema) {
    schema.Field("animator", &AnimSwitchSpec::animator).Field("animName", &AnimSwitchSpec::animName);
}

void EnableSwitch::Describe(Schema<EnableSwitch>& schema) {
    schema.Field("type", &EnableSwitch::type)
        .Field("enabledStateObjects", &EnableSwitch::enabledStateObjects)
        .Field("enabledStateComponents", &EnableSwitch::enabledStateComponents)
        .Field("disabledStateObjects", &EnableSwitch::disabledStateObjects)
        .Field("enabledStateAnimations", &EnableSwitch::enabledStateAnimations)
        .Field("disabledStateAnimations", &EnableSwitch::disabledStateAnimations);
}

void EnableSwitch::Init() {
    UpdateUiElement(DataField::UnlimitedHints, true);
    UpdateUiElement(DataField::CoinBoostActive, *coinBoostActiveHook && (*coinBoostActiveHook)());
}

void EnableSwitch::OnEnable() {
    // Comes before registering, so that the first switch receives the starting values and not the
    // registry's default of false.
    if (!std::exchange(*initialised, true)) Init();
    // Animators forget their state while they are switched off.
    if (!Register({})) PlayAnimations(fieldEnabled.value_or(false));
}

void EnableSwitch::UpdateField(const bool& on) {
    // The optional is empty before the first value, so a first false is applied too.
    if (fieldEnabled == on) return;
    fieldEnabled = on;
    for (const auto& object : enabledStateObjects) object->SetActive(on);
    for (const auto& component : enabledStateComponents) component->SetEnabled(on);
    for (const auto& object : disabledStateObjects) object->SetActive(!on);
    PlayAnimations(on);
}

// The registration outlasts a disable, so a new value can arrive while the object is off.
// `OnEnable` then plays the animations for it.
void EnableSwitch::PlayAnimations(bool on) {
    if (!Owner().IsActive()) return;  // they play when it comes back
    for (const AnimSwitchSpec& spec : on ? enabledStateAnimations : disabledStateAnimations) {
        VaskUtils::PlayWhenEnabled(spec.animator, spec.animName, *this);
    }
}
