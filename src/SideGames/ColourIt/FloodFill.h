#pragma once

#include <optional>
#include <unordered_map>

#include "Engine/Render/Texture.h"

/// Which pixels a fill paints, and in what order. A pixel is named by its index, x + y * width.
namespace FloodFill {

/// From a marker's pixel to those of the other markers in its group.
using RegionLookup = std::unordered_map<int, std::vector<int>>;

/// Whether a tap there is on a light part of the picture as it was drawn, which takes no paint.
inline bool IsUnpaintable(Texel tapped) { return tapped.a == 0 && tapped.ToColor().r > 0.01f; }
/// The colour that undoes a fill which starts there; none on an outline.
std::optional<Texel> ColourToRestore(Texel tapped);

/// The pixels that a fill from `seed` reaches; the seed and markers may be listed twice.
///
/// It spreads through paint (anything with some red and some green) and through empty pixels, or for an undo
/// through those of the colour `undone` instead. Reaching a marker carries it to the others of that group.
std::vector<int> FindRegion(std::span<const Texel> pixels, int width, int seed, const RegionLookup& lookup,
                            std::optional<Texel> undone = {});
/// Nearest first, in time proportional to their number.
void SortByDistance(std::vector<int>& region, int width, Vec2i from);

}  // namespace FloodFill
