/*
 * Loads a picture as a sprite and answers for its size, its extent in world units and its texels.
 * A sprite holds either a texture from the start or an SVG document, whose texels are made when
 * first asked for. The SVG constructor also takes the pivot and border from the root's attributes,
 * and refuses borders that overlap.
 */
#include "Engine/Render/Sprite.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Assets/Content.h"
#include "Engine/Core/Failure.h"
#include "Engine/Render/SvgDocument.h"
#include "Engine/Render/Texture.h"

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    // An SVG wins over a PNG at the same path. When neither is found, the read below is asked for
    // the .svg.
    const bool isPng = !Content::Locate(path, ".svg") && Content::Locate(path, ".png");
    const char* extension = isPng ? ".png" : ".svg";
    std::string bytes = Content::ReadFile(path, extension);
    try {
        if (isPng) return std::make_shared<Sprite>(Texture::Decode(bytes));
        return std::make_shared<Sprite>(SvgDocument(std::move(bytes)));
    } catch (const std::exception& failure) {
        Fail("{}{}: {}", path, extension, failure.what());
    }
}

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
    // At 100 pixels per unit, a 200 x 100 picture with a centred pivot covers (-1, -0.5) to (1,
    // 0.5).
    const Vec2 extent = size / pixelsPerUnit;
    return {-pivot * extent, (1.0f - pivot) * extent};
}

const std::shared_ptr<const Texture>& Sprite::GetTexture() const {
    // Sizes are rounded up, so a width of 10.5 gets 11 texels.
    if (!texture)
        texture = svg->Rasterise(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
    return texture;
}
