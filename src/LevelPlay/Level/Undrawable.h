#pragma once

#include "Engine/Scene/Component.h"

class SpriteRenderer;

/// The look of a zone that the pen cannot enter. Its collider, on the layer "Undrawable", is what stops the
/// pen.
class Undrawable : public Component {
public:
    static void Describe(Schema<Undrawable>& schema);

    /// Blinks a few times and stays faint.
    void Flash();

private:
    Handle<SpriteRenderer> sprite;
};
