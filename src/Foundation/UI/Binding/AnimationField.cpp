/*
 * Hands each published trigger name to the animator; a published empty optional fires nothing.
 */
#include "Foundation/UI/Binding/AnimationField.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(AnimationField);

void AnimationField::Describe(Schema<AnimationField>& schema) { schema.Field("type", &AnimationField::type); }

void AnimationField::UpdateField(const std::optional<std::string>& trigger) {
    if (trigger) element->SetTrigger(*trigger);
}
