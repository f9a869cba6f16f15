/*
 * Collects what cameras see into one draw list and hands that to the render device. The list is
 * shared: each collection begins it anew, so a reference from `Collect` shows whatever was
 * collected last. The device is created when first needed, and `Collect` does without it.
 */
#include "Engine/Render/Painter.h"

#include "Engine/Core/Input.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/PaintingOrder.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"

namespace {

struct State {
    DrawList list;
    std::unique_ptr<RenderDevice> device;
};
PerRun<State> state;

void CollectView(const Camera& camera, Vec2i size, const std::vector<Renderer*>& renderers) {
    DrawList& list = state->list;
    const Rect pixels = camera.PixelRect(size);
    // The margin goes first, over the whole viewport, since the camera's own clear then covers all
    // but the strips beside its picture.
    if (const Rect whole = camera.ViewportRect(size); camera.clearsBackground && whole != pixels) {
        list.SetView(Mat4(1), whole);
        list.Clear(camera.marginColor);
    }
    list.SetView(camera.WorldToPixels(pixels), pixels);
    if (camera.clearsBackground) list.Clear(camera.backgroundColor);
    for (Renderer* renderer : renderers)
        if (camera.Sees(renderer->Owner().Layer())) renderer->Render(list);
}

const DrawList& CollectViews(Vec2i size) {
    state->list.Begin(size.x, size.y);
    // Sorted once for all cameras, as the order does not depend on who is looking.
    const std::vector<Renderer*> renderers = PaintingOrder(Scene::Root());
    for (const Handle<Camera>& camera : Camera::All()) CollectView(*camera, size, renderers);
    return state->list;
}

RenderDevice& Device() {
    if (!state->device) state->device = CreateGlDevice();
    return *state->device;
}

}  // namespace

const DrawList& Painter::Collect() { return CollectViews(Screen::Size()); }

void Painter::DrawFrame() { Device().Draw(Collect().Data()); }

void Painter::Finish() { Device().Finish(); }

// With a scale of 2, an 800 x 600 window is collected at 1600 x 1200, so the scene is drawn larger
// rather than enlarged afterwards.
std::shared_ptr<Texture> Painter::Capture(int scale) {
    return Device().Capture(CollectViews(Screen::Size() * scale).Data());
}

std::shared_ptr<Texture> Painter::Capture(const Camera& camera, Vec2i size) {
    RenderDevice& device = Device();
    state->list.Begin(size.x, size.y);
    CollectView(camera, size, PaintingOrder(Scene::Root()));
    return device.Capture(state->list.Data());
}
