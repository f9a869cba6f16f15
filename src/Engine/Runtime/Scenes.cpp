/*
 * Fills the scene from a template and can do so again on request. Reload merely sets a flag, which
 * ReloadIfAsked acts on when the frame is over.
 */
#include "Engine/Runtime/Scenes.h"

#include <algorithm>

#include "Engine/Assets/Template.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"

namespace Scenes {
namespace {

struct State {
    std::string active;
    std::vector<Handle<Object>> kept;
    bool reloadAsked = false;
};
PerRun<State> state;

}  // namespace

void Load(const std::string& path) {
    const StopLoadingAtContentFaults stopping;
    AnyTemplate::Load(path).Instantiate();
    // Set last, so a load that throws leaves the former scene active.
    state->active = path;
}

void Reload() {
    if (state->active.empty()) Fail("There is no scene to reload");
    state->reloadAsked = true;
}

void KeepAcrossLoads(Object& object) { state->kept.emplace_back(object); }

void ReloadIfAsked() {
    // Clearing the flag first lets a reload requested during loading stand for the next frame.
    if (!std::exchange(state->reloadAsked, false)) return;
    for (const Handle<Object>& object : state->kept)
        if (object) object->SetParent({});
    for (const Handle<Object>& top : Scene::Root().Children())
        if (std::find(state->kept.begin(), state->kept.end(), top) == state->kept.end()) top->Destroy();
    Scene::DestroyDoomed();
    Load(state->active);
}

}  // namespace Scenes
