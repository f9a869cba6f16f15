#pragma once

#include "Engine/Scene/Component.h"

class LineRenderer;

/// Draws a line through the active objects below a container.
class StraightLine : public Component {
public:
    static void Describe(Schema<StraightLine>& schema);

    /// Moves the line to where the objects are now. Without any, the line stays as it is.
    void UpdatePosition();

private:
    void OnEnable() override { UpdatePosition(); }
    void OnFrame() override;

    Handle<Object> pointContainer;      // its own object when empty
    Handle<LineRenderer> lineRenderer;  // the one on its own object when empty
    bool autoUpdate = false, loop = false;
    Vec3 offset;
};
