#pragma once

#include <memory>

#include "Engine/Core/Math.h"

class Camera;
class DrawList;
class Texture;

/// Draws this run's scene through its cameras. All but `Collect` fail unless a `Platform::Window` is open,
/// which must then stay open until the run ends.
namespace Painter {

/// What every camera sees now, at the window's size. It lasts until the next call.
const DrawList& Collect();
/// Draws what every camera sees on the window's surface.
void DrawFrame();
/// Waits for the graphics driver, which works behind the game; for timing a whole frame.
void Finish();
/// A picture of the window's contents, at `scale` times its size.
std::shared_ptr<Texture> Capture(int scale = 1);
/// What one camera sees, drawn on a render target of that size.
std::shared_ptr<Texture> Capture(const Camera& camera, Vec2i size);

}  // namespace Painter
