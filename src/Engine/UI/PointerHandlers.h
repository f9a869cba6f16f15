#pragma once

#include "Engine/Core/Math.h"

/// The pointer as a control hears of it.
struct PointerEvent {
    Vec2 screen;  // pixels from the window's bottom left
    Vec2 world;   // through the camera of the canvas that was hit
};

// A component implements these to hear the pointer. An event goes to the enabled handlers on the nearest
// object that has any, at or above the one that caught the pointer.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer was released over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// The held pointer has moved far enough to be no tap.
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every frame of the drag, moved or not.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(Vec2 /*notches*/) {}

protected:
    ~DragHandler() = default;
};
