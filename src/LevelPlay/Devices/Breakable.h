#pragma once

#include "Engine/Assets/Template.h"
#include "LevelPlay/Level/ResettableObject.h"

class TimedDestroy;

/// Breaks when a tagged body hits it hard enough; whole again when the level restarts.
class Breakable : public ResettableObject {
public:
    static void Describe(Schema<Breakable>& schema);

    void Init(LevelSegment&) override { Owner().SetActive(true); }
    /// Does nothing when it is already broken.
    void Break();

    TagSet effectedTags{"Kill", "FallingKill"};
    float impactToBreak = 0.1f;  // normal impulse
    Template<TimedDestroy> destructionPfx;

private:
    void OnCollisionBegin(const Collision& collision) override;
};
