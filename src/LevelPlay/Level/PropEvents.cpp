/*
 * Keeps a prop's on/off flag and invokes an authored event only when a call really changes it.
 */
#include "LevelPlay/Level/PropEvents.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(PropEvents);

void PropEvents::Describe(Schema<PropEvents>& schema) {
    schema.Field("startsOn", &PropEvents::startsOn)
        .Field("timed", &PropEvents::timed)
        .Field("delay", &PropEvents::delay)
        .Field("whenOn", &PropEvents::whenOn)
        .Field("whenOff", &PropEvents::whenOff)
        .Field("onReset", &PropEvents::onReset)
        .Operation("On", &PropEvents::On)
        .Operation("Off", &PropEvents::Off);
}

void PropEvents::Init(LevelSegment&) {
    // Neither whenOn nor whenOff runs here, so onReset alone has to leave the prop as startsOn
    // says.
    on = startsOn;
    onReset.Invoke();
}

void PropEvents::On() {
    // The flag is set before the event, so a handler that calls On again does nothing.
    if (!std::exchange(on, true)) whenOn.Invoke();
}

void PropEvents::Off() {
    if (std::exchange(on, false)) whenOff.Invoke();
}
