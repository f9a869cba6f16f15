#pragma once

#include "Engine/Render/Renderer.h"

/// Sorts the renderers on its object and below it among themselves, and is sorted as one in their place:
/// a cut-out character changes its sorting or layer here alone. Disabling it hides them all.
class SortingGroup : public Renderer {
public:
    Rect WorldBounds() const override;

private:
    void Draw(DrawList& list) override;
};
