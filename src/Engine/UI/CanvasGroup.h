#pragma once

#include "Engine/UI/UiElement.h"

/// Fades, locks or hides from the pointer its object and everything below it.
class CanvasGroup : public UiElement {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    /// Whether no enabled group on the object or above it locks its controls.
    static bool AllowsInteraction(const Object& object);

    float Opacity() const override { return Clamp01(alpha); }
    bool AdmitsPointer(Vec2) const override { return blocksRaycasts; }

    float alpha = 1;
    /// False: controls still catch the pointer, but do nothing.
    bool interactable = true;
    /// False: the pointer goes through to what lies behind.
    bool blocksRaycasts = true;

private:
    void OnLoaded() override {}  // a group needs no rectangle
};
