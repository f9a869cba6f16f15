#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

class Body;
class DrawingManager;

/// Knows whether a press that may start a stroke is under way.
class FreezeMoving : public Component {
public:
    static bool Freeze();
    static void SetFreeze(bool freeze);

    /// Finds its object's body.
    void Init();

private:
    Handle<Body> body;
};

/// Remembers a drawn path.
class DestroyPath : public Component {
public:
    static void Describe(Schema<DestroyPath>& schema);

    Handle<DrawingManager> managerScript;
    std::vector<Vec2> newVerticies;
    Vec2 point;
};
