#pragma once

#include "Engine/Scene/Component.h"

/// Follows a target sideways at a fixed height, easing in and out.
class SmoothCamera : public Component {
public:
    static void Describe(Schema<SmoothCamera>& schema);

private:
    void OnFrame() override;

    float dampTime = 0.15f;  // seconds
    Handle<Object> target;
    float fixedY = 0;
    Vec3 velocity;
};
