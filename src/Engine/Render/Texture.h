#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

/// One texel. Its colour is not multiplied by its alpha.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// The nearest texel; channels are clamped to 0..1.
    static Texel From(const Color& color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Texel&) const = default;
};

/// A picture in memory, row by row from the bottom left. It needs no graphics device: the rows that
/// changed are uploaded when it is next drawn.
class Texture {
public:
    /// Throws unless both sides are within 1..`maxSide`.
    Texture(int width, int height, Texel fill = {});
    /// An independent copy of the pixels.
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;

    static constexpr int maxSide = 8192;

    int Width() const { return width; }
    int Height() const { return height; }

    /// Coordinates beyond an edge read the edge.
    Color GetPixel(int x, int y) const;
    /// Coordinates beyond an edge write nothing.
    void SetPixel(int x, int y, const Color& color);
    /// Every pixel, at index x + y * width.
    std::vector<Color> GetPixels() const;
    /// Throws unless there are width * height of them.
    void SetPixels(std::span<const Color> colors);

    std::span<const Texel> Texels() const { return texels; }
    /// Every texel, to be written before the texture is next drawn.
    std::span<Texel> EditTexels() { return EditRows(0, height); }
    /// The texels of `count` rows, to be written before the texture is next drawn. Throws outside the
    /// texture.
    std::span<Texel> EditRows(int first, int count);

    /// The bytes of a PNG file.
    std::string EncodePng() const;
    /// Reads the bytes of a PNG file (or an SVG file, at its own size). Throws with the cause.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

private:
    friend class GlTextureCache;

    int width;
    int height;
    std::unique_ptr<void, void (*)(void*)> memory;
    std::span<Texel> texels;
    /// Tells this texture from an earlier one at the same address, and the device when to free its copy.
    std::shared_ptr<const char> identity = std::make_shared<const char>();
    mutable int changedBegin = 0;  // rows written since the last upload
    mutable int changedEnd = 0;
};
