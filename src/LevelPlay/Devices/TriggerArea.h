#pragma once

#include "Engine/Assets/Event.h"
#include "LevelPlay/Level/ResettableObject.h"

/// Makes its calls each time the character enters its trigger.
class TriggerArea : public ResettableObject {
public:
    static void Describe(Schema<TriggerArea>& schema);

    void Init(LevelSegment&) override { onReset.Invoke(); }

    Event onTrigger, onReset;

private:
    void OnTriggerBegin(Collider& other) override;
};
