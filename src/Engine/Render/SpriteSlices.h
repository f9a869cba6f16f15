#pragma once

#include <vector>

/// A stretch of one axis and the part of the picture that covers it.
struct Slice {
    float from, to;
    float uvFrom, uvTo;
    float alphaFrom = 1, alphaTo = 1;
};

/// A sprite along one axis, in its own pixels.
struct SpriteAxis {
    float size, startBorder, endBorder;
};

/// Cuts `from`..`to` into the two borders and a middle that is stretched or, when `tiled`, repeated. Tiles
/// are stretched to a whole number, so that none is cut off. Borders that do not fit shrink.
std::vector<Slice> SliceAxis(float from, float to, const SpriteAxis& axis, float unitsPerPixel, bool tiled);

/// Adds a slice of that width beyond each end, in which the edge fades out.
void AddFringe(std::vector<Slice>& slices, float width);
