/*
 * Sets up the services of a run, turns platform events into engine calls and steps through each
 * frame. Queued events are handled at the start of RunFrame, ahead of physics, callbacks, drawing
 * and sound. Destruction and scene reloads come last, once the frame's callbacks have run.
 */
#include "Engine/Runtime/Engine.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Content.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Painter.h"
#include "Engine/Runtime/Scenes.h"
#include "Engine/Scene/RoutineRunner.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Ui.h"
#include "Platform/Host.h"

using Platform::InputEvent;
using RoutineRunner::Moment;

Engine::Engine(const EngineSetup& setup) {
    // Comes first, so that it cannot wipe anything set below.
    PerRunBase::ResetAll();
    Time::UseClock(*setup.clock);
    Random::Seed(setup.seed);
    Screen::SetSize(setup.screenSize);
    Screen::SetDpi(setup.screenDpi);
    drawsFrames = setup.drawsFrames;
    // The folders must be set before the services file is looked up; without that file the default
    // settings are used.
    Content::SetFolders(setup.contentFolders);
    const auto services = Content::Locate("Settings/Services", ".json");
    host = std::make_unique<Platform::Host>(
        setup.device, services ? Platform::ServiceSettings::Load(*services) : Platform::ServiceSettings());
    mixer = std::make_unique<Audio::Mixer>(setup.audible ? Audio::SoundDevice::Open() : nullptr);
}

Engine::~Engine() {
    // The host and mixer are members, so they still exist while components answer these last
    // calls.
    if (focused == true) SetFocused(false);
    Scene::Broadcast(&Component::OnQuit);
    Scene::End();
    PerRunBase::ResetAll();
}

void Engine::Queue(const InputEvent& event) { events.push_back(event); }

void Engine::Handle(const InputEvent& event) {
    using enum InputEvent::Kind;
    Input::Queue(event);
    if (event.kind == FocusGained || event.kind == FocusLost) SetFocused(event.kind == FocusGained);
    if (event.kind == Paused || event.kind == Resumed) {
        mixer->SetPaused(event.kind == Paused);
        Scene::Broadcast([&](Component& component) { component.OnPauseChanged(event.kind == Paused); });
    }
    // Flushing after the broadcasts includes what components hand the host when they are told of
    // the change.
    if (event.kind == FocusLost || event.kind == Paused) host->Flush();
    if (event.kind == Resized) Screen::SetSize(Vec2i(event.position));
    if (event.kind == Quit) Application::Quit();
}

void Engine::SetFocused(bool value) {
    // An empty `focused` equals neither value, so the first event is always passed on, even a
    // loss.
    if (focused == value) return;
    // True only on a return after a known loss, not on the first gain.
    if (focused == false) host->OnFocusGained();
    focused = value;
    Application::SetHasFocus(value);
    Scene::Broadcast([value](Component& component) { component.OnFocusChanged(value); });
}

void Engine::RunFrame() {
    Time::BeginFrame();
    Scene::StartNew();
    // The exchange empties the queue first, so an event queued by a handler waits for the next
    // frame instead of growing the list being walked.
    for (const InputEvent& event : std::exchange(events, {})) Handle(event);
    Input::BeginFrame();
    host->Poll();

    // Runs as many fixed steps as the clock asks for, which may be none.
    while (Time::NextPhysicsStep()) {
        Scene::CallEnabled(&Component::OnPhysicsStep);
        Physics::Step(Time::step);
        RoutineRunner::Resume(Moment::AfterPhysicsStep);
    }

    Ui::SendPointerEvents();
    Scene::CallEnabled(&Component::OnFrame);
    RoutineRunner::Resume(Moment::AfterFrameCallbacks);
    Animator::AdvanceAll();
    Scene::CallEnabled(&Component::OnLateFrame);
    // Repeated so that what the callbacks added is started before layout and drawing.
    Scene::StartNew();
    Ui::UpdateLayout();

    if (drawsFrames) Painter::DrawFrame();
    RoutineRunner::Resume(Moment::EndOfFrame);
    mixer->Update(Time::RealDelta());
    Scene::DestroyDoomed();
    Scenes::ReloadIfAsked();
}
