#pragma once

#include "Engine/Assets/Event.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiElement.h"

/// Shows a value from left to right, by stretching `fill` and moving `handle` across their parents. When it
/// is interactable, the pointer sets the value.
class Slider : public UiElement, public PressHandler, public DragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    /// Clamped to the range. A change raises `onValueChanged`.
    void SetValue(float newValue);
    /// The value as a fraction of the range.
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }

    bool CatchesPointer() const override { return interactable; }

    float minValue = 0, maxValue = 1;
    bool interactable = true;
    Event onValueChanged;

private:
    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Show();

    float value = 0;
    Handle<UiRect> fill, handle;
};
