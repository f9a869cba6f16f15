/*
 * Builds the states, parameters and transitions of an animator from its authored map, with names
 * turned into indices. Parameters are read first, then all the states with their clips, and only
 * then the links between states, which may name a state written further down. A bare condition
 * that names no parameter adds a trigger along the way. Bad names fail at the node that holds
 * them, so StateMachine can use the indices unchecked.
 */
#include "Engine/Animation/StateGraph.h"

#include <algorithm>

#include "Engine/Assets/Values.h"
#include "Engine/Core/Strings.h"

namespace Animation {
namespace {

constexpr std::string_view stateKeys[] = {"like", "blend", "speed", "time", "next", "when"};

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? std::nullopt : std::optional(static_cast<int>(found - items.begin()));
}

/// The state's map, laid over that of the earlier state which it is `like`.
Node Completed(const Node& state, const std::vector<Node>& earlier) {
    // Only earlier states can be named, so there are no circles. Their maps are already completed,
    // so a chain of `like` carries through.
    const Node* like = state.Find("like");
    if (!like) return state;
    const auto model = std::ranges::find(earlier, like->Text(), &Node::key);
    if (model == earlier.end()) like->Fail("there is no state '{}' before this one", like->text);
    Node completed = *model;
    // The copy brought the model's key along, and messages should name this state.
    completed.key = state.key;
    completed.Merge(state);
    return completed;
}

}  // namespace

bool Transition::Holds(float value) const {
    if (test == Test::Less) return value < operand;
    if (test == Test::Greater) return value > operand;
    // For Equal the values must match, for Unequal they must not. The default test, unequal to 0,
    // thus holds for a trigger that is set to 1.
    return (value == operand) == (test == Test::Equal);
}

StateGraph::StateGraph(const Node& map, Object& top) : rig(top) {
    if (const Node* given = map.Find("realTime")) Read(*given, realTime);
    if (const Node* given = map.Find("parameters"))
        for (const Node& entry : given->Entries())
            parameters.push_back({entry.key, entry.number ? ReadAs<float>(entry) : entry.Bool()});

    const float blend = map.Find("blend") ? ReadAs<float>(map.At("blend")) : 0;
    std::vector<Node> stateMaps;
    for (const Node& entry : map.At("states").Entries()) {
        // The completed maps are kept, as the links are read from them in a second pass.
        stateMaps.push_back(Completed(entry, stateMaps));
        states.push_back({entry.key, Clip(stateMaps.back(), rig, stateKeys), blend});
    }
    // The default state is index 0 unless another is named, so there must be at least one.
    if (states.empty()) map.Fail("an animator needs a state");

    // Waits until `states` is full, because ReadState looks names up there.
    for (size_t i = 0; i < states.size(); ++i) ReadLinks(stateMaps[i], states[i]);
    if (const Node* given = map.Find("default")) defaultState = ReadState(*given);
    fromAnyState = ReadTransitions(map);
}

std::optional<int> StateGraph::FindState(std::string_view name) const { return IndexOf(states, name); }
std::optional<int> StateGraph::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

void StateGraph::ReadLinks(const Node& map, State& state) {
    if (const Node* blend = map.Find("blend")) Read(*blend, state.blend);
    if (const Node* time = map.Find("time")) state.timeParameter = ReadParameter(*time);
    // A null `next` counts as none.
    if (const Node* next = map.Find("next"); next && !next->IsNull()) state.next = ReadState(*next);
    // A number is the speed itself; anything else names the parameter that supplies it.
    if (const Node* speed = map.Find("speed")) {
        if (speed->number)
            Read(*speed, state.speed);
        else
            state.speedParameter = ReadParameter(*speed);
        if (state.speed < 0) speed->Fail("a speed cannot be negative");
    }
    state.transitions = ReadTransitions(map);
}

std::vector<Transition> StateGraph::ReadTransitions(const Node& map) {
    std::vector<Transition> transitions;
    if (const Node* when = map.Find("when")) {
        for (const Node& entry : when->Entries()) {
            // The entry's key is the condition and its value names the state to go to.
            transitions.push_back(ReadCondition(entry));
            transitions.back().to = ReadState(entry);
        }
    }
    return transitions;
}

// Three forms: "not armed" holds while armed is 0, "pace > 0.5" compares, and a bare name holds
// while it is not 0.
Transition StateGraph::ReadCondition(const Node& entry) {
    using enum Transition::Test;
    const std::string& key = entry.key;
    if (key.starts_with("not ")) return {ReadParameter(entry.WithText(key.substr(4))), Equal};

    const size_t sign = key.find_first_of("=<>");
    if (sign == key.npos) {
        // A declared parameter keeps its kind. An undeclared name becomes a trigger once, and
        // later conditions with that name share it.
        if (!FindParameter(key)) parameters.push_back({.name = key, .isTrigger = true});
        return {*FindParameter(key)};
    }
    const auto side = [&](std::string_view text) { return entry.WithText(std::string(Trimmed(text))); };
    const Transition::Test test = key[sign] == '<' ? Less : key[sign] == '>' ? Greater : Equal;
    return {ReadParameter(side(key.substr(0, sign))), test, ReadAs<float>(side(key.substr(sign + 1)))};
}

int StateGraph::ReadState(const Node& name) const {
    const auto index = FindState(name.Text());
    if (!index) name.Fail("there is no state '{}'", name.text);
    return *index;
}

int StateGraph::ReadParameter(const Node& name) const {
    const auto index = FindParameter(name.Text());
    // Triggers are refused here, so comparisons, "not", `speed` and `time` work on declared
    // parameters only.
    if (!index || parameters[*index].isTrigger) name.Fail("there is no parameter '{}'", name.text);
    return *index;
}

}  // namespace Animation
