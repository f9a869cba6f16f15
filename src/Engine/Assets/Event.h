#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Node.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

struct MemberInfo;
struct ReadContext;
class TypeInfo;

/// A call written in content: `[Object:]Component.Member[(argument)]` or `[Object:]SetActive(bool)`.
class Binding {
public:
    /// The operation's or field's name.
    const std::string& Operation() const { return operation; }
    /// The operation or field called; null for SetActive.
    const MemberInfo* Member() const { return member; }
    /// The component that is called. Without a named object it is the nearest of its type in the scene.
    Handle<Component> Target() const;
    /// Does nothing once a named target is destroyed.
    void Invoke() const;

    friend void Read(const Node& node, Binding& binding, const ReadContext& context);

private:
    Handle<Object> origin, namedObject;
    mutable Handle<Component> target;
    const TypeInfo* type = nullptr;  // none for SetActive
    const MemberInfo* member = nullptr;
    std::string operation;
    Node argument;
    bool hasNamedObject = false;
};

/// An authored list of calls, to which code can add listeners.
class Event : public Signal<> {
public:
    /// The bindings in order, then the listeners.
    void Invoke() const;
    const std::vector<Binding>& Bindings() const { return bindings; }

    friend void Read(const Node& node, Event& event, const ReadContext& context);

private:
    using Signal<>::Raise;

    std::vector<Binding> bindings;
};

/// Calls the operation on every component of the object that offers it. False when none does.
bool CallOperation(Object& object, std::string_view operation, const Node& argument = {});
