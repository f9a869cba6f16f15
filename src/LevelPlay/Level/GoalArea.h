#pragma once

#include "LevelPlay/Level/ResettableObject.h"

/// A trigger that wins the level when the character enters it.
class GoalArea : public ResettableObject {
public:
    void Init(LevelSegment&) override { SetEnabled(true); }

private:
    void OnTriggerBegin(Collider& other) override;
};
