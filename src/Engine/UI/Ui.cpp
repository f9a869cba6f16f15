/*
 * Finds what lies under a screen point across the canvases, and turns the frame's pointer input
 * into handler calls. One shared gesture carries the state from press to release: the press stores
 * its targets and camera, each frame measures the drag from the start point, and the release
 * empties the gesture before the last callbacks go out. The button listing uses the same hit test
 * as the presses, so both agree on what is in front.
 */
#include "Engine/UI/Ui.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/UiRect.h"

namespace {

constexpr float dragThreshold = 18;  // canvas units

/// The press that is being followed.
struct Gesture {
    // These can differ, since each is the nearest object at or above the hit with a handler of its
    // own kind.
    Handle<Object> pressed, dragged;
    // Empty after a press that hit nothing, which is how `SendPointerEvents` knows that there is
    // no gesture to follow.
    Handle<Camera> camera;
    Vec2 start;
    bool dragging = false;
    // `BeginGesture` leaves this out of its initializer, so the default is evaluated there and
    // records the focus at the moment of the press.
    bool beganInFocus = Application::HasFocus();
};
PerRun<Gesture> gesture;

template <class Handler>
bool Handles(const Component& component) {
    return component.IsActiveAndEnabled() && dynamic_cast<const Handler*>(&component);
}

template <class Handler>
Handle<Object> NearestWith(Handle<Object> object) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (Handles<Handler>(*component)) return object;
    return {};
}

template <class Handler, class Parameter, class Argument>
void Send(const Handle<Object>& target, void (Handler::*callback)(Parameter), const Argument& argument) {
    // `Handles` is asked again right before each call below, so a component that an earlier
    // callback has disabled is passed over.
    if (!target) return;
    for (const Handle<Component>& component : target->GetAll<Component>())
        if (Handles<Handler>(*component))
            Guarded(*component, [&] { (dynamic_cast<Handler&>(*component).*callback)(argument); });
}

Handle<Camera> CameraOf(const Object& object) {
    const auto canvas = object.GetAbove<Canvas>();
    return canvas ? canvas->ViewCamera() : nullptr;
}

bool InMargin(Vec2 screenPoint) {
    const Handle<Camera> camera = Camera::Main();
    return camera && camera->ViewportRect(Screen::Size()).Contains(screenPoint) &&
           !camera->PixelRect().Contains(screenPoint);
}

/// The later something is painted, the larger.
auto PaintingRank(const Canvas& canvas) {
    // Sibling indices from the root down, compared element by element. A canvas at {0, 2} ranks
    // below its nested canvas at {0, 2, 1}, and both rank below a later sibling at {0, 3}.
    std::vector<int> place;
    for (Handle<Object> object = canvas.Owner(); object; object = object->Parent())
        place.insert(place.begin(), object->SiblingIndex());
    // Earlier entries outweigh later ones, and z is negated so that a smaller z ranks higher. The
    // camera is dereferenced, so callers must first check that the canvas has one.
    return std::tuple(canvas.ViewCamera()->depth, canvas.sortingLayer, canvas.sortingOrder,
                      -canvas.Owner().Position().z, place);
}

void BeginGesture(Vec2 point) {
    const Handle<Object> hit = Ui::ObjectAt(point);
    *gesture = {NearestWith<PressHandler>(hit), NearestWith<DragHandler>(hit), hit ? CameraOf(*hit) : nullptr,
                point};
}

void FollowDrag(const PointerEvent& event) {
    // Measuring in canvas units keeps the threshold the same share of the picture at any
    // resolution. If `Canvas::height` were 1080 and the picture 540 pixels high, a pixel would be
    // 2 units and a drag would begin beyond 9 pixels.
    const float unitsPerPixel = Canvas::height / gesture->camera->PixelRect().Height();
    const float moved = glm::distance(event.screen, gesture->start) * unitsPerPixel;
    if (!gesture->dragging && gesture->dragged && moved > dragThreshold) {
        gesture->dragging = true;
        // When another object takes over the drag, as a list does from a button inside it, the
        // pressed one is released now. Emptying `pressed` keeps `EndGesture` from releasing it a
        // second time.
        if (gesture->pressed != gesture->dragged)
            Send(std::exchange(gesture->pressed, {}), &PressHandler::OnPointerUp, event);
        // The drag begins at the point of the press, not where the threshold was crossed. The
        // `OnDrag` below brings the handler up to the current point in the same frame.
        Send(gesture->dragged, &DragHandler::OnBeginDrag,
             PointerEvent{gesture->start, gesture->camera->ScreenToWorld(gesture->start)});
    }
    if (gesture->dragging) Send(gesture->dragged, &DragHandler::OnDrag, event);
}

void EndGesture(const PointerEvent& event) {
    // The shared gesture is reset first, so the callbacks below run with no gesture under way.
    const Gesture ended = std::exchange(*gesture, {});
    // Losing the focus lets go of the pointer, which is not the player's choice.
    const bool interrupted = ended.beganInFocus && !Application::HasFocus();
    // The hit test runs before `OnPointerUp`, whose handlers may change what lies under the
    // pointer. Without a drag handler `dragging` stays false, so a press can wander any distance
    // and still click if it ends on the same press handler.
    const bool clicked = !ended.dragging && !interrupted &&
                         NearestWith<PressHandler>(Ui::ObjectAt(event.screen)) == ended.pressed;
    Send(ended.pressed, &PressHandler::OnPointerUp, event);
    if (clicked) Send(ended.pressed, &PressHandler::OnPointerClick, event);
    if (ended.dragging) Send(ended.dragged, &DragHandler::OnEndDrag, event);
}

/// A point of the window at which a press goes to the button: its middle, unless that is covered.
std::optional<Vec2> ReachablePoint(const Button& button) {
    const Handle<Camera> camera = CameraOf(button.Owner());
    if (!camera) return {};
    const Rect area = button.Area();
    // Each list starts with 0.5, so the middle is tried first. For an area from (-50, -10) to (50,
    // 10) the first points are (0, 0), (-35, 0) and (35, 0).
    for (float y : {0.5f, 0.15f, 0.85f}) {
        for (float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point =
                camera->WorldToScreen(button.Owner().ToWorld({area.min + area.Size() * Vec2(x, y), 0}));
            // A hit on a graphic inside the button counts too, because the search climbs from it
            // to the nearest press handler.
            if (camera->PixelRect().Contains(point) &&
                NearestWith<PressHandler>(Ui::ObjectAt(point)) == &button.Owner())
                return point;
        }
    }
    return {};
}

}  // namespace

Handle<Object> Ui::ObjectAt(Vec2 screenPoint) {
    Handle<Object> frontmost;
    Handle<Canvas> frontCanvas;
    for (const Handle<Canvas>& canvas : Canvas::All()) {
        const Handle<Camera> camera = canvas->ViewCamera();
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        const Handle<Object> hit = canvas->ObjectAt(camera->ScreenToWorld(screenPoint));
        // Only canvases that were hit are ranked, so one in front that lets the point through does
        // not hide those behind it. On equal rank the later one in `Canvas::All()` wins.
        if (!hit || (frontCanvas && PaintingRank(*canvas) < PaintingRank(*frontCanvas))) continue;
        frontmost = hit;
        frontCanvas = canvas;
    }
    return frontmost;
}

bool Ui::IsPointerOverUi() {
    return ObjectAt(Input::PointerPosition()) || InMargin(Input::PointerPosition());
}

bool Ui::IsPointerOverButton() {
    const Handle<Object> hit = ObjectAt(Input::PointerPosition());
    return hit && hit->GetAbove<Button>();
}

Vec2 Ui::ScreenPointOf(const Object& object) {
    return CameraOf(object)->WorldToScreen(object.ToWorld({object.Get<UiRect>()->Area().Center(), 0}));
}

Rect Ui::ScreenRectOf(const Object& object) {
    const Handle<Camera> camera = CameraOf(object);
    Rect box = Bounds::none;
    for (Vec3 corner : object.Get<UiRect>()->WorldCorners())
        Bounds::Grow(box, Vec2(camera->WorldToScreen(corner)));
    return box;
}

void Ui::UpdateLayout() {
    // Canvases are fitted first, so that the layouts settle within the new sizes.
    for (const Handle<Canvas>& canvas : Canvas::All()) Guarded(*canvas, [&] { canvas->Fit(); });
    Layout::UpdateAll();
}

void Ui::SendPointerEvents() {
    const Vec2 point = Input::PointerPosition();
    // The wheel needs no press: it goes to whatever is under the pointer now, even while a gesture
    // belongs to another object.
    if (Input::Wheel() != Vec2(0))
        Send(NearestWith<DragHandler>(ObjectAt(point)), &DragHandler::OnWheel, Input::Wheel());
    if (Input::PointerWentDown()) BeginGesture(point);
    if (!gesture->camera) return;

    // The camera of the press serves until the release, even when the pointer moves over another
    // canvas.
    const PointerEvent event{point, gesture->camera->ScreenToWorld(point)};
    if (Input::PointerWentDown()) Send(gesture->pressed, &PressHandler::OnPointerDown, event);
    FollowDrag(event);
    // If the pointer is already up in the frame of its press, the press, release and click all go
    // out in this one call.
    if (!Input::PointerHeld()) EndGesture(event);
}

std::vector<Ui::PressableButton> Ui::PressableButtons() {
    std::vector<PressableButton> found;
    for (const Handle<Button>& button : Scene::Root().GetAllBelow<Button>()) {
        if (!button->AcceptsClick()) continue;
        // A button that is covered or out of the picture at all nine points is left out.
        if (const auto point = ReachablePoint(*button))
            found.push_back({button, button->Name(), button->BoundOperations(), *point});
    }
    return found;
}
