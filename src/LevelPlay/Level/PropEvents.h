#pragma once

#include "Engine/Assets/Event.h"
#include "LevelPlay/Level/ResettableObject.h"

/// A prop's switch. It holds the calls that work the prop and those that put it back for a restart, so that
/// a level needs to know none of them.
class PropEvents : public ResettableObject {
public:
    static void Describe(Schema<PropEvents>& schema);

    void Init(LevelSegment& segment) override;
    /// Each does nothing when the prop is already so.
    void On();
    void Off();

    bool startsOn = false;
    /// The level switches it on, `delay` unpaused seconds after play begins.
    bool timed = false;
    float delay = 0;
    Event whenOn, whenOff, onReset;

private:
    bool on = false;
};
