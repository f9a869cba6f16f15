#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"

class SvgDocument;
class Texture;

/// A picture with a size, a pivot and a nine-slice border: an SVG or PNG file, or a view of a texture.
/// An SVG's root may carry `data-pivot="x y"` and `data-border="left bottom right top"`.
class Sprite : public Asset {
public:
    /// The widths, in the sprite's pixels, of the edges that keep their size when it is sliced or tiled.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    /// Reads the SVG, or else the PNG, at a resource path. `LoadAsset<Sprite>` does so only once.
    static std::shared_ptr<Sprite> Load(const std::string& path);

    /// Shows the whole texture, and every later change to it.
    explicit Sprite(std::shared_ptr<const Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                    float pixelsPerUnit = 100);
    /// Throws when the root's attributes are malformed.
    explicit Sprite(SvgDocument document);

    /// In the sprite's own pixels, whatever size it is drawn at.
    Vec2 Size() const { return size; }
    /// Fractions of the size, from the bottom left.
    Vec2 Pivot() const { return pivot; }
    const Border& Borders() const { return border; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// What it covers in world units, with the pivot at the origin.
    Rect Bounds() const;

    /// The picture at one texel per pixel, for reading. The same on any window.
    const std::shared_ptr<const Texture>& GetTexture() const;
    /// The drawing behind it; empty when it is made of texels.
    const std::shared_ptr<const SvgDocument>& Svg() const { return svg; }

private:
    std::shared_ptr<const SvgDocument> svg;
    mutable std::shared_ptr<const Texture> texture;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Border border;
    float pixelsPerUnit = 100;
};
