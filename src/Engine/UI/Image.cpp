/*
 * Draws a sprite or a plain quad, whole or in part. `Draw` chooses the route: a full image goes
 * straight to `DrawWhole`, a straight fill draws the same whole picture under a clip, and a round
 * fill becomes a fan of triangles in `DrawSector`. All three work on the result of `PictureArea`,
 * so a fill is a share of the picture and not of the whole rectangle.
 */
#include "Engine/UI/Image.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"

REGISTER_COMPONENT(Image);

namespace {

Rect FilledPart(Rect area, Image::Fill fill, float amount) {
    // A width of 200 filled to 0.25 from the left loses 150 on its right.
    const Vec2 missing = area.Size() * (1 - amount);
    if (fill == Image::Fill::FromLeft) area.max.x -= missing.x;
    if (fill == Image::Fill::FromRight) area.min.x += missing.x;
    if (fill == Image::Fill::FromBottom) area.max.y -= missing.y;
    if (fill == Image::Fill::FromTop) area.min.y += missing.y;
    return area;
}

/// Where a ray from the middle of the unit square leaves it, at that angle from straight up.
Vec2 EdgeOfUnitSquare(float degrees) {
    const Vec2 direction = Rotated({0, 1}, degrees);
    // Dividing by the larger component stretches the direction until it touches the edge. At 45
    // degrees both are about 0.71 and become 1 in size, which is a corner.
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("material", &Image::material)
        .Field("mode", &Image::mode)
        .Field("keepAspect", &Image::keepAspect)
        .Field("pixelSize", &Image::pixelSize)
        .Field("fill", &Image::fill)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

Rect Image::PictureArea() const {
    if (!keepAspect || !sprite) return Area();
    // The smaller ratio decides: a 100 by 50 sprite in a room of 200 by 200 has ratios 2 and 4, so
    // it is drawn 200 by 100.
    const Vec2 room = Area().Size() / sprite->Size();
    const Vec2 half = sprite->Size() * std::min(room.x, room.y) / 2.0f;
    return {Area().Center() - half, Area().Center() + half};
}

Vec2 Image::PreferredSize(float) const { return sprite ? sprite->Size() * pixelSize : Vec2(); }

void Image::Draw(DrawList& list) const {
    const Rect area = PictureArea();
    if (fillAmount <= 0 || area.Width() <= 0 || area.Height() <= 0) return;
    const DrawList::Scope scope(list);
    list.SetMaterial(material.Get());
    if (fillAmount >= 1) return DrawWhole(list, area);
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) return DrawSector(list, area);
    // Clipping, rather than drawing into a smaller area, keeps borders and tiles where they are as
    // the amount changes.
    list.PushClip(FilledPart(area, fill, fillAmount));
    DrawWhole(list, area);
}

void Image::DrawWhole(DrawList& list, const Rect& area) const {
    if (!sprite) return list.Quad(nullptr, area, {{0, 0}, {1, 1}}, Tint());
    // `keepAspect` overrules `mode`: slicing and tiling have no effect with it.
    const SpriteMode spriteMode = keepAspect || mode == Mode::Simple ? SpriteMode::Simple
                                  : mode == Mode::Tiled              ? SpriteMode::Tiled
                                                                     : SpriteMode::Sliced;
    list.DrawSprite(*sprite, area, Tint(), spriteMode, pixelSize);
}

void Image::DrawSector(DrawList& list, const Rect& area) const {
    std::vector<Vertex> fan;
    // One pair gives both the place in the area and the place in the picture, so the sector
    // uncovers the sprite undistorted.
    const auto add = [&](Vec2 uv) { fan.push_back({area.min + area.Size() * uv, uv, Tint()}); };
    const float sweep = 360 * fillAmount, turn = fill == Fill::Clockwise ? -1 : 1;
    add(Vec2(0.5f));
    // Steps of 45 degrees hit each corner and the middle of each side, so the fan's outer edge
    // follows the square. An amount of 0.4 sweeps 144 degrees: points at 0, 45, 90 and 135, then
    // the last at 144.
    for (float angle = 0; angle < sweep; angle += 45) add(EdgeOfUnitSquare(angle * turn));
    add(EdgeOfUnitSquare(sweep * turn));

    std::vector<std::uint32_t> indices;
    // Each triangle joins the centre, vertex 0, to two neighbours on the edge; 6 vertices make 4
    // triangles.
    for (std::uint32_t i = 2; i < fan.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
    list.Triangles(sprite ? &list.TextureOf(*sprite, area.Width() / sprite->Size().x) : nullptr, fan,
                   indices);
}
