#pragma once

#include "Engine/Scene/Component.h"

/// Marks a sprite without a body as a surface to which splats are clipped.
class StencilReferenceOverride : public Component {};
