/*
 * Keeps its texture wrapped in a sprite, so that one set from code is drawn just like a loaded
 * asset.
 */
#include "Engine/UI/RawImage.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"

REGISTER_COMPONENT(RawImage);

void RawImage::Describe(Schema<RawImage>& schema) {
    schema.Inherit<Graphic>().Field("texture", &RawImage::picture).Field("uvRect", &RawImage::uvRect);
}

std::shared_ptr<const Texture> RawImage::GetTexture() const {
    return picture ? picture->GetTexture() : nullptr;
}

void RawImage::SetTexture(std::shared_ptr<const Texture> value) {
    picture = value ? std::make_shared<Sprite>(std::move(value)) : nullptr;
}

void RawImage::Draw(DrawList& list) const {
    if (!picture || uvRect.Width() == 0) return;
    // A uv width may be negative, hence the absolute value. 200 units that show half of a 100
    // pixel wide picture make 4 units a pixel.
    const float unitsPerPixel = std::abs(Area().Width() / (picture->Size().x * uvRect.Width()));
    list.Quad(&list.TextureOf(*picture, unitsPerPixel), Area(), uvRect, Tint());
}
