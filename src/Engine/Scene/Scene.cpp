/*
 * Holds the objects of the current run and takes their components through start, per-frame calls
 * and destruction. Enabling a component appends it to a running list, which StartNew and
 * CallEnabled walk by index; disabling one only blanks its entry. Destruction requests wait as
 * handles until DestroyDoomed, which retires components first, then frees them and their objects,
 * and at last closes the gaps in the list. That shifts indices, so it must not happen while the
 * list is being walked.
 */
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/Core/PerRun.h"
#include "Engine/Scene/RoutineRunner.h"

struct Scene::State {
    State() { root.active = true; }

    Object root{""}, shelf{""};
    std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
    std::vector<Component*> running;  // null where one was disabled in this frame
    size_t startedUpTo = 0;           // in `running`
    std::vector<Handle<Object>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    bool ending = false;
};

Scene::State& Scene::Current() {
    static PerRun<State> state;
    return *state;
}

Object& Scene::Root() { return Current().root; }
Object& Scene::Shelf() { return Current().shelf; }
int Scene::ObjectCount() { return static_cast<int>(Current().objects.size()); }
bool Scene::Ending() { return Current().ending; }

Object& Scene::Adopt(std::unique_ptr<Object> object) {
    Object& adopted = *object;
    Current().objects.emplace(&adopted, std::move(object));
    return adopted;
}

// `runningIndex` is the place in the list, or -1 outside it, so switching off requires a component
// that is in the list. Its entry is blanked rather than erased, because a callback may do this
// during a walk by index.
void Scene::SetRunning(Component& component, bool running) {
    auto& list = Current().running;
    if (running) {
        component.runningIndex = static_cast<int>(list.size());
        list.push_back(&component);
    } else {
        list[std::exchange(component.runningIndex, -1)] = nullptr;
    }
}

void Scene::StartNew() {
    State& state = Current();
    // The size is read anew each time, since OnStart may enable more components, which then start
    // in this same pass.
    while (state.startedUpTo < state.running.size()) {
        Component* component = state.running[state.startedUpTo++];
        if (component && !std::exchange(component->hasStarted, true))
            Guarded(*component, [&] { component->OnStart(); });
    }
}

void Scene::CallEnabled(void (Component::*callback)()) {
    StartNew();
    const auto& running = Current().running;
    // The count is fixed beforehand: a component that a callback enables is appended and waits for
    // the next call.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (Component* component = running[i]) Guarded(*component, [&] { (component->*callback)(); });
}

void Scene::Broadcast(const std::function<void(Component&)>& callback) {
    for (const auto& component : Root().GetAllBelow<Component>())
        if (component->Owner().IsActive()) Guarded(*component, [&] { callback(*component); });
}

void Scene::DestroyAtEndOfFrame(Handle<Object> object) { Current().doomedObjects.push_back(object); }

void Scene::RemoveAtEndOfFrame(Handle<Component> component) {
    Current().doomedComponents.push_back(component);
}

void Scene::Retire(const std::vector<Component*>& components) {
    // Three passes, so that the whole group is marked, without routines and reconciled before the
    // first OnDestroy runs.
    for (Component* component : components) {
        component->beingDestroyed = true;
        component->StopAllRoutines();
    }
    for (Component* component : components) component->Reconcile();
    for (Component* component : components)
        if (component->hasWoken) Guarded(*component, [&] { component->OnDestroy(); });
}

void Scene::DestroyTrees(const std::vector<Handle<Object>>& tops) {
    // Deactivating comes first, so that a disable callback can still rescue a child by moving it away.
    for (const auto& top : tops)
        if (top) top->SetActive(false);

    // A destroy callback may put more into a doomed tree.
    for (std::vector<Component*> remaining;; remaining.clear()) {
        for (const auto& top : tops) {
            if (!top) continue;
            for (const auto& component : top->GetAllBelow<Component>(Include::All))
                if (!std::exchange(component->beingDestroyed, true)) remaining.push_back(component.Get());
        }
        if (remaining.empty()) break;
        Retire(remaining);
    }
    RoutineRunner::Sweep();

    for (const auto& top : tops) {
        if (!top) continue;
        const std::vector<Object*> tree = top->Tree(Include::All);
        // The list is emptied before its components are freed, so their destructors find none of
        // them on the object.
        for (Object* object : tree) std::exchange(object->components, {}).clear();
        top->Detach();
        for (Object* object : tree) Current().objects.erase(object);
    }
}

void Scene::DestroyDoomed() {
    State& state = Current();
    while (!state.doomedObjects.empty() || !state.doomedComponents.empty()) {
        for (const auto& component : std::exchange(state.doomedComponents, {})) {
            if (!component) continue;
            Retire({component.Get()});
            RoutineRunner::Sweep();
            auto& siblings = component->Owner().components;
            const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // Held until the end of this pass, so that the destructor runs after the list has
            // closed up.
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
        }
        DestroyTrees(std::exchange(state.doomedObjects, {}));
    }
    RoutineRunner::Sweep();

    auto& running = state.running;
    // The cursor drops by the gaps before it. With {A, null, B, C} and 3 entries passed it becomes
    // 2, which is still C after the erasure.
    state.startedUpTo -= std::count(running.begin(), running.begin() + state.startedUpTo, nullptr);
    if (std::erase(running, nullptr) == 0) return;
    for (int i = 0; i < std::ssize(running); ++i) running[i]->runningIndex = i;
}

void Scene::End() {
    State& state = Current();
    state.ending = true;
    // Repeats until no child is left, because destroy callbacks may add objects. The children are
    // copied, since detaching changes their list.
    for (Object* top : {&state.root, &state.shelf})
        while (top->ChildCount() > 0) DestroyTrees(std::vector(top->children));
}
