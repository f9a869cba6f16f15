/*
 * Turns platform events into a picture of the pointer, touches, wheel and keys that holds still
 * for a frame. Queue only stores an event. BeginFrame clears what lasted one frame, then applies
 * events in order until one sets a press, release or back flag, and the rest stay queued for the
 * next frame. The window's size and density are kept separately, under Screen.
 */
#include "Engine/Core/Input.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "Engine/Core/PerRun.h"
#include "Platform/InputEvent.h"

namespace Input {
namespace {

using Platform::InputEvent;
using Kind = InputEvent::Kind;

struct State {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    // The pointer that is pressing, if any. While it is set, no other pointer can start a press.
    std::optional<int> heldBy;
    std::vector<char> keys;
    Vec2 position, wheel;
    bool wentDown = false, wentUp = false, back = false;
    std::function<void()> backHandler;
};
PerRun<State> state;

void TrackTouch(const InputEvent& event) {
    auto& touches = state->touches;
    // A new touch starts as Began with no delta, and stays so until the next BeginFrame unless it
    // is lifted.
    if (event.kind == Kind::PointerDown) return touches.push_back({event.pointer, event.position});
    for (Touch& touch : touches) {
        // An ended touch stays listed until the next frame, and a new finger may already have its
        // id, so it must not take the new one's events.
        if (touch.id != event.pointer || touch.phase == Touch::Phase::Ended) continue;
        touch.delta += event.position - touch.position;
        touch.position = event.position;
        // Only a stationary touch becomes Moved, so one that moves in its first frame still reads
        // as Began.
        if (touch.phase == Touch::Phase::Stationary) touch.phase = Touch::Phase::Moved;
        if (event.kind == Kind::PointerUp) touch.phase = Touch::Phase::Ended;
    }
}

void Release() {
    // Losing the focus with nothing held therefore reports no release.
    state->wentUp = state->heldBy.has_value();
    state->heldBy.reset();
}

void TrackPointer(const InputEvent& event) {
    State& s = *state;
    if (event.pointer != InputEvent::mouse) TrackTouch(event);
    if (!s.heldBy && event.kind == Kind::PointerDown) {
        s.heldBy = event.pointer;
        s.wentDown = true;
    }
    // With nothing held, only the mouse moves the pointer. During a press only the pressing one
    // does, so a second finger changes the touches but not the pointer.
    if (event.pointer != s.heldBy.value_or(InputEvent::mouse)) return;
    s.position = event.position;
    if (event.kind == Kind::PointerUp) Release();
}

void PressBack() {
    const auto handler = state->backHandler;  // a copy, because it may release the key
    // The back flag stays false here, so BeginFrame goes on to later events in the same frame.
    if (handler) return handler();
    state->back = true;
}

void Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp: TrackPointer(event); break;
        case Kind::Wheel: state->wheel += event.position; break;
        case Kind::Back: PressBack(); break;
        case Kind::KeyDown: state->keys.push_back(event.letter); break;
        // Repeated key-down events add the same letter again, and one key-up removes all its
        // copies.
        case Kind::KeyUp: std::erase(state->keys, event.letter); break;
        case Kind::FocusLost:
            // The release may go to another window.
            Release();
            state->keys.clear();
            for (Touch& touch : state->touches) touch.phase = Touch::Phase::Ended;
            break;
        default: break;
    }
}

}  // namespace

Vec2 PointerPosition() { return state->position; }
bool PointerWentDown() { return state->wentDown; }
bool PointerHeld() { return state->heldBy.has_value(); }
bool PointerWentUp() { return state->wentUp; }
Vec2 Wheel() { return state->wheel; }
const std::vector<Touch>& Touches() { return state->touches; }
bool BackPressed() { return state->back; }
void CaptureBack(std::function<void()> handler) { state->backHandler = std::move(handler); }
bool KeyHeld(char letter) { return std::ranges::count(state->keys, letter) > 0; }

void Queue(const InputEvent& event) { state->queue.push_back(event); }

void BeginFrame() {
    State& s = *state;
    s.wentDown = s.wentUp = s.back = false;
    s.wheel = {};
    std::erase_if(s.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : s.touches) touch = {touch.id, touch.position, {}, Touch::Phase::Stationary};

    // What follows a press, a release or the back key waits a frame, so that none of them is missed.
    while (!s.queue.empty() && !s.wentDown && !s.wentUp && !s.back) {
        Apply(s.queue.front());
        // Removed only after it was applied. Should a handler queue another event meanwhile, the
        // reference to the front still holds, because appending to a deque moves no elements.
        s.queue.pop_front();
    }
}

}  // namespace Input

namespace Screen {
namespace {

struct Window {
    Vec2i size{1280, 720};
    float dpi = 96;
};
PerRun<Window> window;

}  // namespace

Vec2i Size() { return window->size; }
float Aspect() { return static_cast<float>(window->size.x) / static_cast<float>(window->size.y); }
// At least one pixel each way, so that Aspect does not divide by zero for a window of no height.
void SetSize(Vec2i size) { window->size = glm::max(size, Vec2i(1)); }
float Dpi() { return window->dpi; }
void SetDpi(float dpi) {
    if (dpi > 0) window->dpi = dpi;
}

}  // namespace Screen
