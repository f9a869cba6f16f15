/*
 * Keeps the list of enabled cameras and converts points between the world, a camera's view and the
 * screen. The conversions pass through viewport space: screen points become fractions of
 * PixelRect, and HalfExtent turns those into offsets from the camera. PixelRect first cuts the
 * viewport out of the target and then takes off the margins. WorldToPixels builds the same mapping
 * as one matrix.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/PerRun.h"

REGISTER_COMPONENT(Camera);

namespace {

PerRun<std::vector<Handle<Camera>>> enabledCameras;

// Gives 1 for an empty rectangle, such as that of a window without height, to avoid dividing by
// zero.
float AspectOf(const Rect& rect) {
    return rect.Width() > 0 && rect.Height() > 0 ? rect.Width() / rect.Height() : 1;
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographicSize", &Camera::orthographicSize)
        .Field("sizeFrom", &Camera::sizeFrom)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearsBackground", &Camera::clearsBackground)
        .Field("viewport", &Camera::viewport)
        .Field("narrowestAspect", &Camera::narrowestAspect)
        .Field("marginColor", &Camera::marginColor)
        .Field("depth", &Camera::depth)
        .Field("layers", &Camera::layers)
        .Field("hiddenLayers", &Camera::hiddenLayers)
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView);
}

void Camera::OnEnable() { enabledCameras->push_back(this); }

void Camera::OnDisable() { std::erase(*enabledCameras, Handle(this)); }

Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : *enabledCameras)
        if (camera->Owner().HasTag("MainCamera")) return camera;
    return {};
}

std::vector<Handle<Camera>> Camera::All() {
    // Sorts a copy, and stably, so cameras of equal depth draw in the order in which they were
    // enabled.
    std::vector<Handle<Camera>> cameras = *enabledCameras;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto& a, const auto& b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::PixelRect() const { return PixelRect(Screen::Size()); }

Rect Camera::PixelRect(Vec2i targetSize) const {
    const Rect whole = ViewportRect(targetSize);
    if (AspectOf(whole) >= narrowestAspect) return whole;
    // An 800 by 800 view with a narrowest aspect of 1.6 keeps 500 of its height, so 150 pixels go
    // at each end. Rounding moves both edges by whole pixels.
    const Vec2 margin(0, std::round((whole.Height() - whole.Width() / narrowestAspect) / 2));
    return {whole.min + margin, whole.max - margin};
}

Rect Camera::ViewportRect(Vec2i targetSize) const {
    const Vec2 size(targetSize);
    return {glm::clamp(viewport.min, 0.0f, 1.0f) * size, glm::clamp(viewport.max, 0.0f, 1.0f) * size};
}

float Camera::Aspect() const { return AspectOf(PixelRect()); }

Vec2 Camera::HalfExtent(float distance, float aspect) const {
    return Vec2(aspect, 1) *
           (orthographic ? OrthographicSize() : distance * std::tan(Radians(fieldOfView / 2)));
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 offset = (Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z, Aspect());
    return Owner().Position() + Owner().Rotation() * Vec3(offset, point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    return {(Vec2(seen) / HalfExtent(seen.z, Aspect()) + 1.0f) / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorld({(Vec2(point) - pixels.min) / glm::max(pixels.Size(), 1.0f), point.z});
}

Vec2 Camera::ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, -Owner().Position().z)); }

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Rect pixels = PixelRect();
    const Vec3 seen = WorldToViewport(point);
    return {pixels.min + Vec2(seen) * pixels.Size(), seen.z};
}

Mat4 Camera::WorldToPixels(const Rect& pixels) const {
    Mat4 view = glm::mat4_cast(glm::conjugate(Owner().Rotation()));
    // The fourth column is still (0, 0, 0, 1) here, so this rotates the negated position and
    // leaves w at 1.
    view[3] = view * Vec4(-Owner().Position(), 1);

    const Vec2 scale = pixels.Size() / 2.0f / HalfExtent(1, AspectOf(pixels));
    Mat4 projection(0);
    projection[0].x = scale.x;
    projection[1].y = scale.y;
    // In perspective the centre is multiplied by z and w becomes z, so the division by w shrinks
    // offsets with distance and leaves the centre in place. Orthographic keeps w at 1.
    projection[orthographic ? 3 : 2] = Vec4(pixels.Center(), 0, 1);
    return projection * view;
}
