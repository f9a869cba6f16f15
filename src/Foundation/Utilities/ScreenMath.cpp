/*
 * Converts between pixels, fractions of the window and inches, and answers questions about what is
 * on screen, the screen's shape, the UI camera and single touches. The conversions read the
 * window's size on each call, whereas the aspect ratio, the UI camera and the last touch position
 * are remembered between calls.
 */
#include "Foundation/Utilities/ScreenMath.h"

#include "Engine/Core/Input.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Ui.h"
#include "Platform/Log.h"

namespace VaskUtils {

// Depth is multiplied by 1 and so passes through unchanged, as it does in `ToWorld`.
Vec3 ToScreen(Vec3 v) { return v * Vec3(Screen::Size(), 1); }
Vec3 ToWorld(Vec3 v) { return v / Vec3(Screen::Size(), 1); }
Vec2 PixelToScreenSpace(Vec2 v) { return v / Dimensions(Screen::Size()); }
// In a window 800 pixels wide, x = 200 becomes 0.25 and then -0.5.
Vec2 PixelToScreenZeroCenter(Vec2 v) { return PixelToScreenSpace(v) * 2.0f - 1.0f; }

float PhysicalScreenSize() { return glm::length(Dimensions(Screen::Size())) / Screen::Dpi(); }

Vec2 DpiToResolution(float dpi) {
    // Scales the window's direction to a new diagonal, which keeps its shape. A 600 by 800 window
    // at 100 dpi has a 10 inch diagonal, so 50 dpi gives 300 by 400.
    return Normalized(Dimensions(Screen::Size())) * dpi * PhysicalScreenSize();
}

bool IsPointOnScreen(const Camera& camera, Vec3 worldPoint) {
    return Rect{{0, 0}, {1, 1}}.Contains(Vec2(camera.WorldToViewport(worldPoint)));
}

bool IsVisibleToCamera(const Renderer& renderer, const Camera& camera) {
    const Rect bounds = renderer.WorldBounds();
    for (float x : {bounds.min.x, bounds.max.x})
        for (float y : {bounds.min.y, bounds.max.y})
            if (IsPointOnScreen(camera, {x, y, renderer.Owner().Position().z})) return true;
    return false;
}

bool IsPointerOverUI() { return Ui::IsPointerOverUi(); }

}  // namespace VaskUtils

namespace AspectRatio {
namespace {

PerRun<float> fraction;

}  // namespace

float Fraction() {
    // Zero marks a shape that has not been read yet. Once read, it stays the same when the window
    // is resized.
    if (*fraction == 0) *fraction = Screen::Aspect();
    return *fraction;
}

Ratios Ratio() {
    using enum Ratios;
    // Each limit is the far edge of its shape and the first match wins, so this table must rise
    // and the one below must fall. A 1920 by 1080 window gives 1.778, which passes 1.7 but is
    // under 1.878, hence `Landscape_16_9`.
    constexpr std::pair<float, Ratios> below[] = {{1.4333334f, Landscape_4_3},
                                                  {1.7f, Landscape_16_10},
                                                  {1.8777778f, Landscape_16_9},
                                                  {2.1555555f, Landscape_185_9},
                                                  {2.2653332f, Landscape_195_9}};
    constexpr std::pair<float, Ratios> above[] = {{0.65f, Portrait_4_3},
                                                  {0.525f, Portrait_16_10},
                                                  {0.4625f, Portrait_16_9},
                                                  {0.3864865f, Portrait_185_9},
                                                  {0.36182266f, Portrait_195_9}};
    // A square screen counts as portrait.
    const bool landscape = Fraction() > 1;
    for (auto [limit, ratio] : landscape ? below : above)
        if (landscape ? Fraction() < limit : Fraction() > limit) return ratio;
    return Undefined;
}

}  // namespace AspectRatio

Handle<Camera> CameraExtension::GetUICamera() {
    static Handle<Camera> uiCamera;
    if (uiCamera) return uiCamera;
    for (const auto& camera : Camera::All())
        if (camera->Owner().HasTag("UICamera")) return uiCamera = camera;
    Log::Warning(
        "Camera tagged 'UICamera' does not exist, tag UI Camera correctly. Returning Main Camera instead.");
    // The fallback is not stored, so a tagged camera that appears later is still found.
    return Camera::Main();
}

namespace QVUtils::Input {
namespace {

PerRun<Vec3> lastTouchPos;

}  // namespace

int GetTouchCount() { return static_cast<int>(::Input::Touches().size()); }

// `IsTouching` must come first, as it guarantees that there is a touch at index 0.
bool JustTouchedDown() { return IsTouching() && ::Input::Touches()[0].phase == ::Input::Touch::Phase::Began; }

bool GetTouchPosition(Vec3& position) {
    if (IsTouching()) *lastTouchPos = Vec3(::Input::Touches()[0].position, 0);
    // Written in both cases, so the caller gets the last known position even when the answer is
    // false.
    position = *lastTouchPos;
    return IsTouching();
}

}  // namespace QVUtils::Input
