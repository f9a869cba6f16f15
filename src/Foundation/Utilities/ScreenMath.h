#pragma once

#include "Engine/Scene/Component.h"

class Camera;
class Renderer;

/// The display is the window: resolutions are its size in pixels.
namespace VaskUtils {

inline Vec2 Dimensions(Vec2i resolution) { return Vec2(resolution); }
/// From fractions of the display to pixels.
Vec3 ToScreen(Vec3 v);
/// From pixels to fractions of the display.
Vec3 ToWorld(Vec3 v);
Vec2 PixelToScreenSpace(Vec2 v);
/// From -1 to 1 across the screen.
Vec2 PixelToScreenZeroCenter(Vec2 v);
/// The diagonal, in inches.
float PhysicalScreenSize();
/// The resolution that this screen would have at that density.
Vec2 DpiToResolution(float dpi);
inline float DpiFromResolution(Vec2 resolution, float screenSize) {
    return glm::length(resolution) / screenSize;
}

/// Whatever its depth.
bool IsPointOnScreen(const Camera& camera, Vec3 worldPoint);
/// Whether a corner of its bounds is on screen.
bool IsVisibleToCamera(const Renderer& renderer, const Camera& camera);
bool IsPointerOverUI();

}  // namespace VaskUtils

/// The screen's shape when it was first asked for.
namespace AspectRatio {

enum class Ratios {
    Undefined,
    Landscape_4_3,
    Landscape_16_10,
    Landscape_16_9,
    Landscape_185_9,
    Landscape_195_9,
    Portrait_4_3,
    Portrait_16_10,
    Portrait_16_9,
    Portrait_185_9,
    Portrait_195_9,
};

/// Width over height.
float Fraction();
Ratios Ratio();

}  // namespace AspectRatio

namespace CameraExtension {

/// The camera tagged "UICamera"; without one, a warning and the main camera.
Handle<Camera> GetUICamera();

}  // namespace CameraExtension

namespace QVUtils::Input {

int GetTouchCount();
/// There is exactly one touch, and it began in this frame.
bool JustTouchedDown();
inline bool IsTouching() { return GetTouchCount() == 1; }
inline bool JustTouchedUp() { return GetTouchCount() == 0; }
/// False, with the last position that it gave, unless there is exactly one touch.
bool GetTouchPosition(Vec3& position);

}  // namespace QVUtils::Input
