#include "Engine/Render/RasterCache.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Sprite.h"
#include "Engine/Render/SvgDocument.h"
#include "Engine/Render/Texture.h"

namespace {

// Sizes come in steps of half an octave, so that a sprite that grows or bounces is not rasterised every
// frame and none shrinks enough to need mipmaps. Step 0 is exact for art made for this height.
constexpr float referenceHeight = 1080;
constexpr float smallestStep = -6;
constexpr float largestStep = 5;
constexpr float toleratedStretch = 0.35f;  // of a step: 13 %
constexpr float largestSide = 4096;
constexpr size_t texelBudget = 6'000'000;

bool HasClearEdge(const Texture& texture) {
    constexpr float faint = 0.1f;
    const int right = texture.Width() - 1, top = texture.Height() - 1;
    for (int x = 0; x <= right; ++x)
        if (texture.GetPixel(x, 0).a > faint || texture.GetPixel(x, top).a > faint) return false;
    for (int y = 0; y <= top; ++y)
        if (texture.GetPixel(0, y).a > faint || texture.GetPixel(right, y).a > faint) return false;
    return true;
}

}  // namespace

void RasterCache::BeginFrame(int height) {
    baseScale = height / referenceHeight;
    ++frame;
    last = {};
    while (texelCount > texelBudget) {
        const auto oldest = std::min_element(
            rasters.begin(), rasters.end(),
            [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        // The frames of an animation would otherwise be rasterised over and over on a large window.
        constexpr long framesKept = 120;
        if (frame - oldest->second.lastUsed < framesKept) break;
        texelCount -= oldest->second.texture->Texels().size();
        rasters.erase(oldest);
    }
}

RasterCache::Picture RasterCache::Get(const Sprite& sprite, float scale) {
    if (!sprite.Svg()) return {*sprite.GetTexture()};
    // Decorations turned every which way measure alike but for the last bits.
    if (last.svg == sprite.Svg().get() && last.size == sprite.Size() && scale > last.lowestScale &&
        scale < last.highestScale)
        return {*last.raster->texture, last.raster->hasClearEdge};
    const float wanted =
        scale > 0 ? std::ceil(2 * std::log2(scale / baseScale) - toleratedStretch) : smallestStep;
    const Vec2 exact =
        sprite.Size() * baseScale * std::exp2(std::clamp(wanted, smallestStep, largestStep) / 2);
    const Vec2 size = glm::clamp(glm::round(exact), 1.0f, largestSide);

    const Key key{sprite.Svg(), static_cast<int>(size.x), static_cast<int>(size.y)};
    auto found = rasters.find(key);
    if (found == rasters.end()) {
        const auto texture = key.svg->Rasterise(key.width, key.height);
        found = rasters.emplace(key, Raster{texture, HasClearEdge(*texture)}).first;
        texelCount += found->second.texture->Texels().size();
    }
    found->second.lastUsed = frame;
    if (scale > 0) {
        constexpr float margin = 1e-4f;
        last = {sprite.Svg().get(), sprite.Size(),
                baseScale * std::exp2((wanted - 1 + toleratedStretch) / 2) * (1 + margin),
                baseScale * std::exp2((wanted + toleratedStretch) / 2) * (1 - margin), &found->second};
    }
    return {*found->second.texture, found->second.hasClearEdge};
}
