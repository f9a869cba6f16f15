/*
 * Checks that every animator state named in the content or the code exists on the animator meant
 * to play it. The names come from four sources: pairs of fields in the content, string literals
 * passed to Play in the code, calls bound in the content, and the fixed states of panels and
 * characters. All of them end in Require, which adds a problem at the place in the content to
 * blame.
 */
#include <map>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/TypeInfo.h"
#include "Engine/Assets/Values.h"
#include "Foundation/UI/Panels/Panel.h"
#include "LevelPlay/Player/CharacterArt.h"
#include "playtest/Content/Checks.h"

namespace Playtest {
namespace {

/// A field that names an animator, and one beside it that names a state of that animator.
constexpr std::pair<std::string_view, std::string_view> stateFields[] = {
    {"animator", "animName"},
    {"animator", "onStateName"},
    {"animator", "offStateName"},
    {"targetAnimator", "defaultAnimName"}};

void Require(const Animator& animator, std::string_view state, const Node& blamed, Problems& problems) {
    if (!animator.HasState(state))
        problems.Add(blamed.Place(), "the animator on '{}' has no state '{}'", animator.Name(), state);
}

/// `field` may name one animator or a list of them.
void RequireOfField(const Reading::Fields& fields, std::string_view field, std::string_view state,
                    Problems& problems) {
    // A field that is not given is no problem here, and neither is a named object without an
    // animator.
    const Node* given = fields.map.Find(field);
    if (!given) return;
    for (const Handle<Object>& object : ReadAs<std::vector<Handle<Object>>>(*given, {fields.object.Get()}))
        if (const auto animator = object->Get<Animator>()) Require(*animator, state, *given, problems);
}

/// The states that the rest of the game plays on screens and on the character.
void RequireCommonStates(const Reading::Fields& fields, Problems& problems) {
    // A missing animator is reported once, instead of once for each state it would lack.
    const auto requireAll = [&](Handle<Animator> animator, std::initializer_list<std::string_view> states) {
        if (!animator) return problems.Add(fields.map.Place(), "a {} needs an animator", fields.type.name);
        for (std::string_view state : states) Require(*animator, state, fields.map, problems);
    };
    // Compares the exact type, so a class derived from Panel does not match; the same goes for
    // CharacterArt below.
    if (*fields.type.cppType == typeid(Panel))
        requireAll(fields.object->Get<Animator>(), {Panel::onTransitionName, Panel::onIdleTransitionName,
                                                    Panel::offTransitionName, Panel::offIdleTransitionName});
    if (*fields.type.cppType == typeid(CharacterArt))
        requireAll(fields.object->Get<CharacterArt>()->Anim(), {"Idle", "Walk", "Win"});
}

}  // namespace

void CheckAnimatorStates(const Reading& reading, const std::vector<Literal>& code, Problems& problems) {
    // `anim->Play("Bump")` in Bumper.cpp asks for that state of whatever a Bumper's field `anim` names.
    std::multimap<std::string, const Literal*> playedByClass;
    // The file name serves as the class name, so a Play call is matched only when its source file
    // is named after the class whose field it uses.
    for (const Literal& literal : code)
        if (literal.IsGivenTo("->Play(")) playedByClass.emplace(literal.fileName, &literal);

    for (const Reading::Fields& fields : reading.fields) {
        // Fields that belong to no object have no animator to look up.
        if (!fields.object) continue;
        problems.Try(fields.map.Place(), [&] {
            RequireCommonStates(fields, problems);
            // An empty state name is taken as none chosen and is skipped.
            for (const auto& [animatorField, stateField] : stateFields)
                if (const Node* state = fields.map.Find(stateField); state && !state->text.empty())
                    RequireOfField(fields, animatorField, state->text, problems);
            // One class may play several states, so each literal from its file is checked. If the
            // receiver is not among the given fields, such as a local variable, RequireOfField
            // passes over it.
            for (auto [played, end] = playedByClass.equal_range(fields.type.name); played != end; ++played)
                RequireOfField(fields, played->second->Receiver(), played->second->text, problems);
        });
    }
    // Here the binding's argument is the state's name; bindings to other operations or to targets
    // that are not animators are ignored.
    for (const Reading::Call& call : reading.calls)
        if (const auto animator = call.binding.Target().As<Animator>();
            animator && call.binding.Operation() == "Play")
            Require(*animator, call.argument.text, call.node, problems);
}

}  // namespace Playtest
