#pragma once

#include "LevelPlay/Level/LevelSegment.h"

/// A prop's share of its level's timed events and reset calls, so that placing the prop is all it takes.
class PropEvents : public ResettableObject {
public:
    static void Describe(Schema<PropEvents>& schema);

    void Init(LevelSegment&) override { onReset.Invoke(); }

    std::vector<LevelSegment::EventSpec> events;
    Event onReset;
};
