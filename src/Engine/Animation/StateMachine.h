#pragma once

#include "Engine/Animation/StateGraph.h"

namespace Animation {

/// Moves through a graph's states as time passes. A clip's calls may re-enter any of its operations.
class StateMachine : public StateGraph {
public:
    StateMachine(const Node& map, Object& top);

    /// Back to the default state and the initial parameters. The pose stays until the next `Advance`.
    void Reset();
    void Enter(int state, float normalizedTime);
    /// Takes the transitions that are due, lets time pass, poses the rig and makes the calls.
    void Advance(float seconds);

    const State& Current() const { return states[current]; }
    float NormalizedTime() const;
    /// Of the current state.
    float Speed() const;

private:
    void TakeTransition();
    void Play(float seconds);
    /// Makes the calls of this lap up to that time in it. False when one of them changed the state.
    bool PassMoments(float upTo);

    int current = 0;
    double time = 0;  // since the state began, over all laps
    int lap = 0;
    size_t nextMoment = 0;
    float blendLeft = 0;
    /// Counts the entries into states, so that a change made by a call is noticed.
    unsigned entries = 0;
    /// Whether the rig has been posed since the last reset, and so has something to cross-fade from.
    bool posed = false;
    /// Whether the clip's last pose is shown and nothing remains to be done.
    bool finished = false;
};

}  // namespace Animation
