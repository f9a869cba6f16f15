#pragma once

#include "Engine/UI/UiElement.h"

/// Something tinted that a canvas draws in a rectangle. Subclasses override `Draw`.
class Graphic : public UiElement {
public:
    static void Describe(Schema<Graphic>& schema);

    Color Tint() const { return color; }
    void SetTint(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    bool CatchesPointer() const override { return raycastTarget; }

    /// Keeps the pointer from what lies behind it. Buttons and other controls catch it by themselves.
    bool raycastTarget = false;

private:
    Color color;
};
