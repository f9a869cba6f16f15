/*
 * Places a sprite, or a plain rectangle when there is none, around the object's origin.
 * LocalBounds settles the unflipped rectangle that both drawing and WorldBounds start from, and
 * each of these applies the flip itself.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Inherit<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("mode", &SpriteRenderer::mode)
        .Field("size", &SpriteRenderer::size)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {-size / 2.0f, size / 2.0f};
    const Vec2 own = sprite->Bounds().Size();
    // Each axis falls back on its own: a `size` of (3, 0) with a 2 x 1 unit sprite gives 3 x 1.
    const Vec2 extent(size.x > 0 ? size.x : own.x, size.y > 0 ? size.y : own.y);
    return {-sprite->Pivot() * extent, (1.0f - sprite->Pivot()) * extent};
}

Rect SpriteRenderer::WorldBounds() const {
    const Rect local = LocalBounds();
    return ToWorldBounds({local.min * Flip(), local.max * Flip()});
}

void SpriteRenderer::Draw(DrawList& list) {
    if (flipX || flipY) {
        Mat4 flipped = Owner().WorldMatrix();
        // Negating a column of the matrix mirrors that axis about the origin, where the pivot
        // lies, so the sprite turns over in place.
        flipped[0] *= Flip().x;
        flipped[1] *= Flip().y;
        list.SetTransform(flipped);
    }
    if (sprite)
        list.DrawSprite(*sprite, LocalBounds(), color, mode, 1 / sprite->PixelsPerUnit(), &corners);
    else
        list.Quad(nullptr, LocalBounds(), {}, color);
}
