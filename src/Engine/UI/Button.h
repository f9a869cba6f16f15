#pragma once

#include "Engine/Assets/Event.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiElement.h"

/// Raises `onClick` when its rectangle is clicked.
class Button : public UiElement, public PressHandler {
public:
    static void Describe(Schema<Button>& schema);

    /// Its own switch. A button that is not interactable still catches the pointer.
    bool Interactable() const { return interactable; }
    virtual void SetInteractable(bool value) { interactable = value; }
    /// Whether a click would be answered now: it is enabled, and neither it nor a canvas group is locked.
    virtual bool AcceptsClick() const;
    /// Does what a click does, when one is accepted.
    virtual void Click();
    /// True while an accepted click has yet to take effect.
    virtual bool IsBusy() const { return false; }
    /// The names of the operations that a click calls.
    std::vector<std::string> BoundOperations() const;

    bool CatchesPointer() const override { return true; }

    Event onClick;

protected:
    /// The event that a click ends in.
    virtual const Event& Effect() const { return onClick; }
    void OnDisable() override { ShowHeld(false); }

private:
    void OnPointerDown(const PointerEvent&) override { ShowHeld(AcceptsClick()); }
    void OnPointerUp(const PointerEvent&) override { ShowHeld(false); }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void ShowHeld(bool value);

    bool interactable = true, held = false;
    Handle<Object> squash;  // scaled to `heldScale` while the button is held, and then back to 1
    Vec2 heldScale{0.96f, 0.9f};
};
