#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

/// The tree of objects of this run, and the calls that reach all of its components.
class Scene {
public:
    /// The nameless parent of the top objects, for searching the whole scene.
    static Object& Root();
    /// The parent of objects that never become active: templates' prototypes and unfinished instances.
    static Object& Shelf();
    static int ObjectCount();
    /// True while the run's last objects are being disabled and destroyed.
    static bool Ending();

    // For the engine's frame.
    /// Starts the components that are newly enabled.
    static void StartNew();
    /// Calls each enabled component, in the order in which they were enabled.
    static void CallEnabled(void (Component::*callback)());
    /// Calls each component of an active object, in hierarchy order.
    static void Broadcast(const std::function<void(Component&)>& callback);
    static void DestroyDoomed();
    static void End();

private:
    friend class Component;
    friend class Object;
    struct State;

    static State& Current();
    static Object& Adopt(std::unique_ptr<Object> object);
    static void SetRunning(Component& component, bool running);
    static void DestroyAtEndOfFrame(Handle<Object> object);
    static void RemoveAtEndOfFrame(Handle<Component> component);
    static void Retire(const std::vector<Component*>& components);
    static void DestroyTrees(const std::vector<Handle<Object>>& tops);
};
