#pragma once

#include "Engine/Assets/Event.h"
#include "LevelPlay/Level/ResettableObject.h"

/// Makes its calls when a shot goes off nearby.
class ExplosiveTrigger : public ResettableObject {
public:
    static void Describe(Schema<ExplosiveTrigger>& schema);

    void Init(LevelSegment&) override { onReset.Invoke(); }
    void Trigger() { onTrigger.Invoke(); }

    Event onTrigger, onReset;
};
