/*
 * Runs a published action on the listed objects, and hides or shows that same list, not the
 * component's own object.
 */
#include "Foundation/UI/Binding/GenericField.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(GenericField);

void GenericField::Describe(Schema<GenericField>& schema) {
    schema.Field("type", &GenericField::type).Field("gameObjects", &GenericField::gameObjects);
}

void GenericField::UpdateField(const std::function<void(Object&)>& action) {
    // A directly published empty function gets this far, and calling it would throw.
    if (!action) return;
    for (const auto& object : gameObjects) action(*object);
}

void GenericField::HideField() {
    for (const auto& object : gameObjects) object->SetActive(false);
}

void GenericField::ShowField() {
    for (const auto& object : gameObjects) object->SetActive(true);
}
