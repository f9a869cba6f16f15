#pragma once

#include <vector>

#include "Engine/Core/Curve.h"
#include "Foundation/Utilities/PooledObject.h"

class SpriteRenderer;

/// A decoration on a drawn line.
class LineEffect : public PooledObject {
public:
    /// Follows the line onto the layers of the UI or of the world.
    virtual void Init();
};

/// A decoration that takes a random colour and turn.
class LineDecal : public LineEffect {
public:
    static void Describe(Schema<LineDecal>& schema);

    void Init() override;

private:
    void OnLoaded() override;

    Handle<SpriteRenderer> spriteRenderer;  // the first on the template, unless authored
    Gradient randomColorGradient;
    std::vector<Handle<Object>> randomRotationTransforms;
};
