#pragma once

#include "Engine/UI/UiElement.h"

/// Keeps the objects below it within its upright rectangle, for the eye and for the pointer.
class RectMask : public UiElement {
public:
    void ClipChildren(DrawList& list) const override;
    bool AdmitsPointer(Vec2 worldPoint) const override { return OwnRect().ContainsWorldPoint(worldPoint); }
};

/// Shows the objects below it only where the graphic on its own object is opaque. Disable that graphic to
/// mask by it without showing it. Dearer than a `RectMask`.
class AlphaMask : public RectMask {
public:
    void ClipChildren(DrawList& list) const override;

private:
    void OnLoaded() override;
};
