#pragma once

#include "Engine/Render/Texture.h"

/// A picture is shown as two layers on white paper: the colouring, which holds the outlines and takes the
/// paint, and over it the shading.
namespace PictureLayers {

/// What stops a fill.
inline constexpr Texel outline{0, 0, 0, 255};

/// Lifts a drawing in black and greys off its white paper. Near black becomes outline and white an empty
/// area. Greys become shading, and so do the soft edges of the lines, which keeps them smooth over the paint.
Texture LiftedOffPaper(const Texture& drawing);

/// Keeps opaque white, turns whatever else has any blue into black of the same alpha, and hides the rest.
Texture Shading(const Texture& picture);
/// Hides all but the texels that are dark and nearly opaque, both to within `threshold` (0 to 1).
Texture Colouring(const Texture& picture, float threshold);

/// The two layers, which are of one size, as they look on the paper.
Texture Flattened(const Texture& colouring, const Texture& shading);
/// Blends the logo into an opaque picture with its bottom left at `corner`, leaving out what overhangs.
void Stamp(Texture& picture, const Texture& logo, Vec2i corner);

}  // namespace PictureLayers
