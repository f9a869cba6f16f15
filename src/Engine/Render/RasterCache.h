#pragma once

#include <map>
#include <memory>

#include "Engine/Core/Math.h"

class Sprite;
class SvgDocument;
class Texture;

/// Keeps SVG sprites rasterised at the sizes at which they have lately been drawn.
class RasterCache {
public:
    struct Picture {
        const Texture& texture;
        /// Known to be all but transparent all round.
        bool hasClearEdge = false;
    };

    /// Starts a frame on a target that is `height` pixels high, and forgets what has long been unused.
    void BeginFrame(int height);
    /// The sprite's picture, sharp at `scale` target pixels per sprite pixel. Valid until the next frame.
    Picture Get(const Sprite& sprite, float scale);

private:
    struct Key {
        std::shared_ptr<const SvgDocument> svg;
        int width, height;
        auto operator<=>(const Key&) const = default;
    };
    struct Raster {
        std::shared_ptr<const Texture> texture;
        bool hasClearEdge = false;
        long lastUsed = 0;
    };

    std::map<Key, Raster> rasters;
    /// The last picture asked for in this frame: a row of decorations asks for the same one over and over.
    struct {
        const SvgDocument* svg = nullptr;
        Vec2 size{0};
        float lowestScale = 0, highestScale = 0;  // well within the scales that share its step
        Raster* raster = nullptr;
    } last;
    size_t texelCount = 0;
    float baseScale = 1;
    long frame = 0;
};
