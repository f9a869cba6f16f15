/*
 * Declares a display whose published value is a function to run on the objects it lists.
 */
#pragma once

#include "Foundation/UI/Binding/UiHookup.h"

NAMED_ENUM(GenericFieldKey, FreeCoinsButtonPfx);

/// Runs a published action on each of its objects.
class GenericField
    : public UiHookup<GenericFieldKey, std::vector<Handle<Object>>, std::function<void(Object&)>> {
public:
    static void Describe(Schema<GenericField>& schema);

private:
    // The list is registered as one element, so `SendAction` passes the whole vector, even an
    // empty one.
    void OnEnable() override { Register(gameObjects); }
    void UpdateField(const std::function<void(Object&)>& action) override;
    void HideField() override;
    void ShowField() override;

    std::vector<Handle<Object>> gameObjects;
};
