/*
 * Draws the branch below a canvas and finds what a pointer hits in it, by two walks over the
 * object tree. Both sort each object's components once, stop at a nested enabled canvas, which
 * heads a walk of its own, and first take account of the objects above the canvas. Drawing goes
 * from parent to children in order, and the search runs the other way round, so that what is
 * painted last is found first. Enabled canvases also enlist in a shared list and fit themselves to
 * their camera.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/UiElement.h"

REGISTER_COMPONENT(Canvas);

namespace {

PerRun<std::vector<Handle<Canvas>>> enabledCanvases;

/// What one object brings to a canvas. Sorting its components out is the dear part of a walk, so it is done
/// once for each visit.
struct Parts {
    explicit Parts(const Object& object) {
        for (const auto& component : object.Components()) {
            // This skips a disabled canvas too, so its branch is drawn and searched as part of the
            // canvas above.
            if (!component->Enabled()) continue;
            if (const auto* element = dynamic_cast<const UiElement*>(component.get())) {
                elements.push_back(element);
            } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
                if (renderer->inCanvas) renderers.push_back(renderer);
                hasCanvas |= dynamic_cast<Canvas*>(renderer) != nullptr;
            }
        }
    }

    float Opacity() const {
        float opacity = 1;
        for (const UiElement* element : elements) opacity *= element->Opacity();
        return opacity;
    }
    bool AdmitPointer(Vec2 point) const {
        // True for an object without elements, which thus lets the pointer through to its
        // children, whereas CatchPointer is then false.
        return std::ranges::all_of(elements, [&](auto* element) { return element->AdmitsPointer(point); });
    }
    bool CatchPointer(Vec2 point) const {
        return std::ranges::any_of(elements, [&](auto* element) {
            return element->CatchesPointer() && element->OwnRect().ContainsWorldPoint(point);
        });
    }
    void ClipChildren(DrawList& list) const {
        for (const UiElement* element : elements) element->ClipChildren(list);
    }

    std::vector<const UiElement*> elements;
    std::vector<Renderer*> renderers;
    bool hasCanvas = false;
};

void DrawBranch(const Object& object, DrawList& list, float opacity, bool isTop) {
    const Parts parts(object);
    opacity *= parts.Opacity();
    // Opacity multiplies downwards, so nothing below a fully faded object could show. The top
    // object carries a canvas itself, which must not stop its own walk.
    if (opacity <= 0 || (parts.hasCanvas && !isTop)) return;

    const DrawList::Scope scope(list);
    list.SetOpacity(opacity);
    list.SetTransform(object.WorldMatrix());
    for (const UiElement* element : parts.elements) Guarded(*element, [&] { element->Draw(list); });
    for (Renderer* renderer : parts.renderers) renderer->Render(list);
    // Clips follow the object's own drawing, so they cut its children but not itself.
    parts.ClipChildren(list);
    for (const Handle<Object>& child : object.Children())
        if (child->ActiveSelf()) DrawBranch(*child, list, opacity, /*isTop=*/false);
}

/// Pushes the clips of an object and those above it, and gives their combined opacity.
float Inherit(const Handle<Object>& object, DrawList& list) {
    if (!object) return 1;
    // Goes to the root first, so that outer clips are pushed before inner ones, each under its own
    // object's transform. Two parents at 0.5 give 0.25.
    const float above = Inherit(object->Parent(), list);
    const Parts parts(*object);
    list.SetTransform(object->WorldMatrix());
    parts.ClipChildren(list);
    return above * parts.Opacity();
}

Handle<Object> FrontmostAt(Object& object, Vec2 point, bool isTop) {
    const Parts parts(object);
    // A refused point is refused for the whole branch, even where a child reaches beyond its
    // parent.
    if ((parts.hasCanvas && !isTop) || !parts.AdmitPointer(point)) return {};
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->ActiveSelf()) continue;
        if (const auto found = FrontmostAt(**child, point, /*isTop=*/false)) return found;
    }
    // Its own turn comes last, since its children are painted over it.
    return parts.CatchPointer(point) ? &object : nullptr;
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) { schema.Inherit<Renderer>().Field("camera", &Canvas::camera); }

const std::vector<Handle<Canvas>>& Canvas::All() { return *enabledCanvases; }

void Canvas::OnEnable() {
    enabledCanvases->push_back(this);
    // Fits at once, so that the size is right before the next frame's call.
    Fit();
}

void Canvas::OnDisable() { std::erase(*enabledCanvases, Handle(this)); }

Handle<Canvas> Canvas::Outer() const {
    return Owner().Parent() ? Owner().Parent()->GetAbove<Canvas>() : nullptr;
}

Handle<Camera> Canvas::ViewCamera() const {
    if (camera) return camera;
    const Handle<Canvas> outer = Outer();
    return outer ? outer->ViewCamera() : Camera::Main();
}

void Canvas::Fit() {
    // The layer is taken over before the camera check, because a nested canvas without a camera
    // needs it too.
    if (const auto outer = Outer()) Owner().SetLayer(outer->Owner().Layer());
    if (!camera) return;
    // At 16:9 this gives 1920 by 1080 units. The scale below maps them onto the view: an
    // orthographic size of 5, half the view's height, makes each unit 10 / 1080 in the world.
    Get<UiRect>()->SetSizeDelta({height * camera->Aspect(), height});
    Owner().SetPosition(Vec2(camera->Owner().Position()));
    Owner().SetLocalScale(Vec3(2 * camera->OrthographicSize() / height));
}

void Canvas::Draw(DrawList& list) {
    list.SetMaterial(nullptr);
    // The argument is evaluated before the call, so the clips from above are in place when the
    // branch is drawn.
    DrawBranch(Owner(), list, Inherit(Owner().Parent(), list), /*isTop=*/true);
}

Handle<Object> Canvas::ObjectAt(Vec2 worldPoint) const {
    // The search below starts at the canvas, so the objects above it must be asked here whether
    // they admit the point.
    for (Handle<Object> above = Owner().Parent(); above; above = above->Parent())
        if (!Parts(*above).AdmitPointer(worldPoint)) return {};
    return FrontmostAt(Owner(), worldPoint, /*isTop=*/true);
}
