/*
 * Reads calls written in content and carries them out on components. `Read` takes a call apart and
 * checks it against the type information, so that mistakes show when the content is read and not
 * when the event occurs. `Invoke` then applies the member to the target, which is fixed at reading
 * for a named object and searched for at first use otherwise. `CallOperation` does without
 * bindings and calls by operation name on one object.
 */
#include "Engine/Assets/Event.h"

#include "Engine/Assets/ReadObserver.h"
#include "Engine/Assets/TypeInfo.h"
#include "Engine/Assets/Values.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Scene.h"

namespace {

Component* FindOn(const Object& object, const TypeInfo& type) {
    for (const auto& component : object.Components())
        if (type.matches(*component)) return component.get();
    return nullptr;
}

/// On the object or above it; else in the smallest branch around it that has one.
Component* FindNearest(Object& origin, const TypeInfo& type) {
    for (Handle<Object> object = origin; object; object = object->Parent())
        if (Component* found = FindOn(*object, type)) return found;
    // Widens the search step by step: the origin's own branch, then its parent's, and so on. After
    // the topmost object `scope` is empty, which stands for the whole scene and is the last
    // attempt.
    for (Handle<Object> scope = origin;; scope = scope->Parent()) {
        for (const Object* object : (scope ? *scope : Scene::Root()).Tree(Include::All))
            if (Component* found = FindOn(*object, type)) return found;
        if (!scope) return nullptr;
    }
}

}  // namespace

void Read(const Node& node, Binding& binding, const ReadContext& context) {
    if (!context.object) node.Fail("an asset cannot hold a binding");
    binding = {};
    binding.origin = context.object;
    // Without an argument in the content, this empty node still carries the file and line, so a
    // complaint about it points to the call.
    binding.argument = {.file = node.file, .line = node.line};

    std::string_view call = (node.IsMap() ? node.At("call") : node).Text();
    if (const Node* argument = node.Find("arg")) binding.argument = *argument;
    // The brackets come off first, because an argument may hold a colon or dot of its own.
    // "Door:MovingObject.Move(3)" gives the argument "3", then the object "Door", and leaves
    // "MovingObject.Move". Text inside the brackets replaces `arg`; empty brackets leave it in
    // place.
    if (const size_t open = call.find('('); open != call.npos) {
        if (!call.ends_with(')')) node.Fail("a bracket is not closed in '{}'", call);
        const std::string_view inside = Trimmed(call.substr(open + 1, call.size() - open - 2));
        if (!inside.empty()) binding.argument = node.WithText(std::string(inside));
        call = call.substr(0, open);
    }
    if (const size_t colon = call.rfind(':'); colon != call.npos) {
        binding.namedObject = ReadReference(node.WithText(std::string(call.substr(0, colon))), context);
        binding.hasNamedObject = true;
        call.remove_prefix(colon + 1);
    }

    const auto names = Split(call, '.');
    binding.operation = names.back();
    // The value is read only to raise an error now if it is no boolean. `type` stays null, by
    // which `Invoke` recognises this call.
    if (call == "SetActive") return void(binding.argument.Bool());
    if (names.size() != 2)
        node.Fail("expected a call such as 'Door:MovingObject.Move', not '{}'", node.Dump());
    binding.type = TypeInfo::FindComponent(names[0]);
    if (!binding.type) node.Fail("there is no component '{}'", names[0]);
    binding.member = binding.type->FindBindable(names[1]);
    if (!binding.member) node.Fail("{} has no operation or field '{}'", names[0], names[1]);
    binding.member->Check(binding.argument, context);
    if (binding.hasNamedObject) {
        // A named object must have the component already at this point.
        binding.target = FindOn(*binding.namedObject, *binding.type);
        if (!binding.target) node.Fail("the object '{}' has no {}", binding.namedObject->Name(), names[0]);
    }
    if (auto* observer = ReadObserver::Current())
        observer->OnBinding(node, binding, binding.argument, context);
}

Handle<Component> Binding::Target() const {
    // The result is kept, and the search runs again only when the handle is empty. A named target
    // is never replaced by another component.
    if (!target && type && !hasNamedObject && origin) target = FindNearest(*origin, *type);
    return target;
}

void Binding::Invoke() const {
    if (!type) {
        if (const auto object = hasNamedObject ? namedObject : origin) object->SetActive(argument.Bool());
    } else if (Component* component = Target().Get()) {
        // The origin is the context here as it was for the check, so the argument is read from the
        // point of view of the object holding the binding, not of the one called.
        member->Apply(component, argument, {origin.Get()});
    } else if (!hasNamedObject) {
        argument.Fail("there is no {} in the scene to call {} on", type->name, operation);
    }
}

void Read(const Node& node, Event& event, const ReadContext& context) { Read(node, event.bindings, context); }

void Event::Invoke() const {
    // A binding that throws ends the whole call: later bindings and the listeners are not reached.
    for (const Binding& binding : bindings) binding.Invoke();
    Raise();
}

bool CallOperation(Object& object, std::string_view operation, const Node& argument) {
    bool called = false;
    for (const auto& component : object.GetAll<Component>()) {
        const TypeInfo* type = TypeInfo::Of(*component);
        // A component without type information, or whose type lacks the operation, is passed over
        // and does not count as called.
        const MemberInfo* member = type ? type->FindOperation(operation) : nullptr;
        if (!member) continue;
        Guarded(*component, [&] { member->Apply(component.Get(), argument, {&object}); });
        called = true;
    }
    return called;
}
