#include "Engine/Render/Sprite.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Render/SvgDocument.h"
#include "Engine/Render/Texture.h"

Sprite::Sprite(std::shared_ptr<const Texture> source, Vec2 pivot, float pixelsPerUnit)
    : texture(std::move(source)), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    size = Vec2(texture->Width(), texture->Height());
}

Sprite::Sprite(SvgDocument document)
    : svg(std::make_shared<SvgDocument>(std::move(document))), size(svg->Size()) {
    if (const auto at = svg->Numbers("data-pivot", 2); !at.empty()) pivot = {at[0], at[1]};
    if (const auto edges = svg->Numbers("data-border", 4); !edges.empty())
        border = {edges[0], edges[1], edges[2], edges[3]};
    if (border.left + border.right > size.x || border.bottom + border.top > size.y)
        throw std::runtime_error("data-border is larger than the picture");
}

Rect Sprite::Bounds() const {
    const Vec2 extent = size / pixelsPerUnit;
    return {-pivot * extent, (1.0f - pivot) * extent};
}

const std::shared_ptr<const Texture>& Sprite::GetTexture() const {
    if (!texture)
        texture = svg->Rasterise(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
    return texture;
}
