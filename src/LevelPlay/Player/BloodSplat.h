#pragma once

#include <vector>

#include "Foundation/Utilities/PooledObject.h"

class SpriteRenderer;

/// A stain that spreads on a surface and shows only where that surface is drawn.
class BloodSplat : public PooledObject {
public:
    static void Describe(Schema<BloodSplat>& schema);

    /// Clips it to the target's sprite and lets it grow.
    void Init(const Object& target);

private:
    void OnLoaded() override;

    Handle<SpriteRenderer> spriteRenderer;  // the first on the template, unless authored
    float minScale = 1, maxScale = 1;
    float minSplatTime = 0, maxSplatTime = 0;
    RoutineHandle splatIe;
};

/// On a killer: the places, in its own space, of which one gets a splat when it kills.
class PredefinedSplat : public Component {
public:
    static void Describe(Schema<PredefinedSplat>& schema);

    std::vector<Vec3> splatPosns;
};
