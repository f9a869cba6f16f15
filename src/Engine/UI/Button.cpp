/*
 * Answers clicks from the pointer or from code through the same check, and squashes an object
 * while an accepted press is held.
 */
#include "Engine/UI/Button.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/CanvasGroup.h"

REGISTER_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("squash", &Button::squash)
        .Field("heldScale", &Button::heldScale)
        .Operation("Click", &Button::Click, Caller::Code)
        .Operation("SetInteractable", &Button::SetInteractable);
}

bool Button::AcceptsClick() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Button::Click() {
    if (AcceptsClick()) onClick.Invoke();
}

std::vector<std::string> Button::BoundOperations() const {
    std::vector<std::string> names;
    // Asks Effect rather than onClick, so a subclass whose click ends in another event reports
    // that one's operations.
    for (const Binding& binding : Effect().Bindings()) names.push_back(binding.Operation());
    return names;
}

void Button::ShowHeld(bool value) {
    // Only a change of state rescales, so releasing after a refused press leaves the scale alone.
    if (std::exchange(held, value) != value && squash)
        squash->SetLocalScale(held ? Vec3(heldScale, 1) : Vec3(1));
}
