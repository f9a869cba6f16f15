#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Clip.h"

namespace Animation {

/// A bool (0 or 1), a number, or a trigger (1 while it waits to be taken).
struct Parameter {
    std::string name;
    float initial = 0;
    bool isTrigger = false;
    float value = initial;
};

struct Transition {
    enum class Test { Equal, Unequal, Less, Greater };

    bool Holds(float value) const;

    int parameter = 0;
    Test test = Test::Unequal;
    float operand = 0;
    int to = 0;
    /// Whether it held when last looked at.
    bool held = false;
};

struct State {
    std::string name;
    Clip clip;
    /// Seconds of cross-fade into it.
    float blend = 0;
    float speed = 1;
    /// Parameters that stand in for the speed and for the normalised time.
    std::optional<int> speedParameter, timeParameter;
    /// The state that follows when the clip ends.
    std::optional<int> next;
    std::vector<Transition> transitions;
};

/// An animator's authored states and parameters, bound to its objects. They refer to each other by index.
class StateGraph {
public:
    /// From the map that `docs/animation.md` describes.
    StateGraph(const Node& map, Object& top);
    StateGraph(const StateGraph&) = delete;

    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;

    Rig rig;
    std::vector<State> states;
    std::vector<Parameter> parameters;
    std::vector<Transition> fromAnyState;
    int defaultState = 0;
    bool realTime = false;

private:
    void ReadLinks(const Node& map, State& state);
    std::vector<Transition> ReadTransitions(const Node& map);
    Transition ReadCondition(const Node& entry);
    int ReadState(const Node& name) const;
    int ReadParameter(const Node& name) const;
};

}  // namespace Animation
