/*
 * Walks up the parents to tell whether controls on an object may react.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

// Disabled groups are skipped, but one locked group higher up outweighs every unlocked one nearer
// the object.
bool CanvasGroup::AllowsInteraction(const Object& object) {
    const auto group = object.Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}
