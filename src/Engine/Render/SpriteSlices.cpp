/*
 * Cuts one axis of a sprite into slices that pair a stretch of the target with a stretch of the
 * picture. SliceAxis lists them in order from start to end, and AddFringe relies on that order to
 * find the outer edges.
 */
#include "Engine/Render/SpriteSlices.h"

#include <algorithm>
#include <cmath>

std::vector<Slice> SliceAxis(float from, float to, const SpriteAxis& axis, float unitsPerPixel, bool tiled) {
    if (!(to > from && unitsPerPixel > 0)) return {};
    const float borders = axis.startBorder + axis.endBorder;
    // Borders of 10 + 10 pixels at 0.01 units need 0.2; over a length of 0.1 the scale drops to
    // 0.005 and the middle is empty.
    const float borderScale = borders > 0 ? std::min(unitsPerPixel, (to - from) / borders) : 0;
    const Slice middle{from + axis.startBorder * borderScale, to - axis.endBorder * borderScale,
                       axis.startBorder / axis.size, 1 - axis.endBorder / axis.size};
    const float tile = (axis.size - borders) * unitsPerPixel;
    // A middle of 2.6 units with tiles of 1 unit rounds to 3 tiles, each about 0.87 long.
    const float tiles = tiled && tile > 0 ? std::max(1.0f, std::round((middle.to - middle.from) / tile)) : 1;
    // With no border the device repeats the picture itself, without seams.
    if (borders == 0) return {{from, to, 0, tiles}};

    std::vector<Slice> slices;
    if (axis.startBorder > 0) slices.push_back({from, middle.from, 0, middle.uvFrom});
    constexpr float mostTiles = 256;
    const float count = std::min(tiles, mostTiles);
    for (float i = 0; i < count && middle.to > middle.from; ++i)
        slices.push_back({std::lerp(middle.from, middle.to, i / count),
                          std::lerp(middle.from, middle.to, (i + 1) / count), middle.uvFrom, middle.uvTo});
    if (axis.endBorder > 0) slices.push_back({middle.to, to, middle.uvTo, 1});
    return slices;
}

void AddFringe(std::vector<Slice>& slices, float width) {
    if (slices.empty()) return;
    // Copies, because push_back may move the elements.
    const Slice first = slices.front(), last = slices.back();
    slices.push_back({first.from - width, first.from, first.uvFrom, first.uvFrom, 0, 1});
    slices.push_back({last.to, last.to + width, last.uvTo, last.uvTo, 1, 0});
}
