#pragma once

#include <memory>

#include "Engine/Core/Math.h"

class Camera;
class DrawList;
class RenderDevice;
class Texture;

/// Draws this run's scene through its cameras.
namespace Painter {

/// Draws on `device` for the rest of the run. Without one, nothing is drawn and nothing is rasterised.
void UseDevice(std::unique_ptr<RenderDevice> device);
bool HasDevice();

/// What every camera sees now, at the window's size. It needs no device, and lasts until the next call.
const DrawList& Collect();
/// Draws what every camera sees on the window's surface, when there is a device.
void DrawFrame();
/// A picture of the window's contents. Fails without a device.
std::shared_ptr<Texture> Capture();
/// What one camera sees, drawn on a render target of that size. Fails without a device.
std::shared_ptr<Texture> Capture(const Camera& camera, Vec2i size);

}  // namespace Painter
