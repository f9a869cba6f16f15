/*
 * Gathers an animator's settings as it loads, binds them to a state machine, and steps the
 * machines of enabled animators. The setters in Describe merge what content gives into `authored`,
 * which OnLoaded turns into `machine` and then drops. OnEnable puts the animator on the `running`
 * list; AdvanceAll steps that list and then strikes out those that are gone or switched off. Play
 * and the parameter methods look names up in the machine and log an unknown one.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>

#include "Engine/Animation/StateMachine.h"
#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Time.h"

REGISTER_COMPONENT(Animator);

namespace {

/// What an animator and a shared animation file can both say.
constexpr std::string_view graphKeys[] = {"states", "default", "parameters", "when", "blend", "realTime"};

/// In the order in which they were enabled.
PerRun<std::vector<Handle<Animator>>> running;

// The keys are checked before the merge, while each entry can still be blamed by itself. Files are
// merged in the order listed, each laid over what is there.
void MergeShared(const Node& path, Node& graph) {
    const Node& shared = Content::Document(path.Text());
    for (const Node& entry : shared.Entries())
        if (!std::ranges::count(graphKeys, entry.key))
            entry.Fail("an animation has no setting '{}'", entry.key);
    graph.Merge(shared);
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    const auto nothing = [](Animator&) { return Node(); };
    schema.Property("use", nothing, [](Animator& animator, const Node& paths) {
        for (const Node& path : ReadAs<std::vector<Node>>(paths)) MergeShared(path, animator.Authored(path));
    });
    for (std::string_view key : graphKeys)
        schema.Property(key, nothing, [](Animator& animator, const Node& value) {
            // The value carries its own key, so a map of this one entry merges it under the right
            // name.
            animator.Authored(value).Merge({.kind = Node::Kind::Map, .items = {value}});
        });
    schema.Property("speed", &Animator::Speed, &Animator::SetSpeed)
        .Operation("Play", [](Animator& animator, const std::string& state) { animator.Play(state); })
        .Operation(
            "SetTrigger", [](Animator& animator, const std::string& name) { animator.SetTrigger(name); },
            Caller::Code);
}

Animator::Animator() = default;
// Defined here because destroying the `machine` pointer needs the complete StateMachine type,
// which the header only declares.
Animator::~Animator() = default;

Node& Animator::Authored(const Node& near) {
    // The first setting to arrive lends its file and line, which OnLoaded saves in `place` for
    // later messages.
    if (!authored) authored.reset(new Node{.kind = Node::Kind::Map, .file = near.file, .line = near.line});
    return *authored;
}

void Animator::OnLoaded() {
    if (!authored) Fail("an animator needs a state");
    place = authored->Place();
    machine = std::make_unique<Animation::StateMachine>(*authored, Owner());
    authored.reset();
}

void Animator::OnEnable() {
    // `listed` stays true until the sweep in AdvanceAll, so switching off and on again within a
    // frame adds no second entry.
    if (machine && !std::exchange(listed, true)) running->push_back(this);
}

void Animator::OnDisable() {
    if (machine) machine->Reset();
}

void Animator::AdvanceAll() {
    // A clip's calls may enable more animators and grow the list, so it is walked by index and its
    // size is read afresh each time.
    for (size_t i = 0; i < running->size(); ++i) {
        Animator* animator = (*running)[i].Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        const float seconds = animator->machine->realTime ? Time::RealDelta() : Time::Delta();
        // At speed 2 a frame of 0.02 s counts as 0.04 s. This scales cross-fades too, which a
        // state's own speed does not.
        Guarded(*animator, [&] { animator->machine->Advance(seconds * animator->speed); });
    }
    // Entries are dropped only after the walk, as erasing during it would shift the indices.
    // Clearing `listed` lets OnEnable add the animator again.
    std::erase_if(*running, [](const Handle<Animator>& animator) {
        if (animator) animator->listed = animator->IsActiveAndEnabled();
        return !animator || !animator->listed;
    });
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!HasState(state)) return ReportMissing("state", state);
    // HasState was true, so both the machine and the index exist. The pose itself is not shown
    // until the next advance.
    machine->Enter(*machine->FindState(state), normalizedTime);
}

Animator::StateInfo Animator::State() const {
    if (!machine) return {};
    const Animation::State& state = machine->Current();
    // A clip of 3 s at speeds 2 and 0.5 has pace 1 and takes 3 s; a frozen one reports its
    // authored length instead of dividing by zero.
    const float pace = speed * machine->Speed();
    return {state.name, state.clip.Length() / (pace > 0 ? pace : 1), machine->NormalizedTime()};
}

bool Animator::HasState(std::string_view state) const { return machine && machine->FindState(state); }

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    if (machine)
        for (const Animation::State& state : machine->states) names.push_back(state.name);
    return names;
}

float Animator::LengthOf(std::string_view state) const {
    return HasState(state) ? machine->states[*machine->FindState(state)].clip.Length() : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (float* value = FindParameter(name, /*trigger=*/true)) *value = 1;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* stored = FindParameter(name, /*trigger=*/false)) *stored = value;
}

float Animator::GetFloat(std::string_view name) const {
    const float* value = FindParameter(name, /*trigger=*/false);
    return value ? *value : 0;
}

// The kind must match as well as the name: a trigger asked for as a plain parameter is reported as
// missing, and the reverse. The pointer leads into the machine's own list.
float* Animator::FindParameter(std::string_view name, bool trigger) const {
    const auto index = machine ? machine->FindParameter(name) : std::nullopt;
    if (index && machine->parameters[*index].isTrigger == trigger) return &machine->parameters[*index].value;
    ReportMissing(trigger ? "trigger" : "parameter", name);
    return nullptr;
}

void Animator::ReportMissing(const char* what, std::string_view name) const {
    LogFailure(*this, Failure(fmt::format("{}: the animator has no {} '{}'", place, what, name)));
}
