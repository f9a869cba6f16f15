/*
 * Runs a state graph: each Advance takes at most one transition, moves the current state on, poses
 * the rig and makes the calls that have come due. Enter is the one way into a state, and it counts
 * up `entries`. Such a call can enter another state or reset the machine in the middle of a step,
 * so Play and PassMoments compare `entries` and stop when it has changed. Reset clears `posed`,
 * which also ends the loop in Advance.
 */
#include "Engine/Animation/StateMachine.h"

#include <algorithm>
#include <utility>

namespace Animation {
namespace {

/// Frame times do not add up exactly, yet what is due on a frame should happen on that frame.
constexpr float slack = 1e-4f;
/// States without a length may lead on to others within a frame; in a circle they must not hang it.
constexpr int mostStatesInAFrame = 8;

}  // namespace

StateMachine::StateMachine(const Node& map, Object& top) : StateGraph(map, top) { Reset(); }

void StateMachine::Reset() {
    for (Parameter& parameter : parameters) parameter.value = parameter.initial;
    // Conditions that hold from the start count as seen, so they do not fire on the first frame.
    for (Transition& transition : fromAnyState)
        transition.held = transition.Holds(parameters[transition.parameter].value);
    // Cleared before Enter, which then starts without a cross-fade.
    posed = false;
    Enter(defaultState, 0);
}

void StateMachine::Enter(int state, float normalizedTime) {
    current = state;
    const Clip& clip = Current().clip;
    // A start at 2.25 means 0.25 into a loop, but the end of a clip that does not loop.
    const float share = clip.Loops() ? glm::fract(normalizedTime) : Clamp01(normalizedTime);
    time = share * clip.Length();
    lap = 0;
    // Moments before the starting point are skipped; one exactly at it is still to come.
    nextMoment =
        std::ranges::count_if(clip.Moments(), [&](const auto& moment) { return moment.time < time; });
    blendLeft = posed ? Current().blend : 0;
    finished = false;
    ++entries;
    for (const auto& channel : rig.Channels()) channel->BeginState();
}

float StateMachine::NormalizedTime() const {
    const float length = Current().clip.Length();
    return length > 0 ? static_cast<float>(time / length) : 1;
}

float StateMachine::Speed() const {
    const State& state = Current();
    return state.speedParameter ? std::max(parameters[*state.speedParameter].value, 0.0f) : state.speed;
}

void StateMachine::Advance(float seconds) {
    for (int i = 0; i < mostStatesInAFrame; ++i) {
        TakeTransition();
        const unsigned before = entries;
        // Only the first state gets the frame's time. One entered on the way is posed at its start
        // in the same frame.
        Play(i == 0 ? seconds : 0);
        // A call that switched the animator off has reset it, and it must then stay as it is.
        if (entries == before || !posed) return;
    }
}

void StateMachine::TakeTransition() {
    std::optional<int> target;
    const auto holds = [&](const Transition& transition) {
        Parameter& parameter = parameters[transition.parameter];
        // Testing a trigger takes it, setting it back to 0.
        return transition.Holds(parameter.isTrigger ? std::exchange(parameter.value, 0) : parameter.value);
    };
    for (const Transition& transition : Current().transitions)
        if (!target && holds(transition)) target = transition.to;
    // These fire only as they become true, or they would drag every later state back.
    for (Transition& transition : fromAnyState) {
        // Tested even when a target is already found, so that `held` keeps up with the parameters.
        const bool heldBefore = std::exchange(transition.held, holds(transition));
        const bool isNew = parameters[transition.parameter].isTrigger || !heldBefore;
        if (!target && transition.held && isNew && transition.to != current) target = transition.to;
    }
    if (target) Enter(*target, 0);
}

void StateMachine::Play(float seconds) {
    const State& state = Current();
    const Clip& clip = state.clip;
    const float length = clip.Length();
    // The parameter places the clip directly, from 0 to 1 of its length, and such a state never
    // reaches an end.
    if (state.timeParameter)
        time = Clamp01(parameters[*state.timeParameter].value) * length;
    else
        time += seconds * Speed();
    // The last pose is in place and nothing is left to call. Time has still moved on, so
    // NormalizedTime keeps rising.
    if (finished) return;

    const bool wraps = clip.Loops() && !state.timeParameter;
    // With length 0.5, time 1.2 is lap 2 and 0.2 into it.
    const int lapNow = wraps ? static_cast<int>((time + slack) / length) : 0;
    const float inLap = static_cast<float>(time - static_cast<double>(lapNow) * length);
    const bool atEnd = !state.timeParameter && time + slack >= length;
    blendLeft = std::max(0.0f, blendLeft - seconds);

    const unsigned before = entries;
    // Set before Show, since a pose can switch objects off and a reset caused by that must have
    // the last word.
    posed = true;
    // With a blend of 0.4 s and 0.1 s left, 0.75 goes into the smoothing. Above zero, `blendLeft`
    // implies a blend to divide by.
    clip.Show(atEnd && !wraps ? length : inLap, blendLeft > 0 ? SmoothStep(1 - blendLeft / state.blend) : 1);
    if (entries != before) return;

    // The old lap's remaining moments come before those of the new one. When `next` is set the
    // state is left below, so it does not start over.
    if (lapNow > lap) {
        if (!PassMoments(length)) return;
        lap = lapNow;
        if (!state.next) nextMoment = 0;
    }
    if (!PassMoments(inLap)) return;
    // A fade still under way needs further frames, even at the clip's end.
    finished = atEnd && !wraps && blendLeft == 0;
    if (atEnd && state.next) Enter(*state.next, 0);
}

// Returns false once a call has changed the state. The index moves on before each call, so the
// value that Enter sets is not overwritten.
bool StateMachine::PassMoments(float upTo) {
    const unsigned before = entries;
    const auto& moments = Current().clip.Moments();
    while (entries == before && nextMoment < moments.size() && moments[nextMoment].time <= upTo + slack)
        moments[nextMoment++].happen();
    return entries == before;
}

}  // namespace Animation
