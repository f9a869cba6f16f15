#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

/// Draws a sprite with its pivot at the object's origin.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    /// What it covers in its object's units, before flipping.
    Rect LocalBounds() const;
    Rect WorldBounds() const override;

    AssetRef<Sprite> sprite;  // without one, a plain rectangle of `size`
    Color color;
    SpriteMode mode = SpriteMode::Simple;
    Vec2 size{0};  // in units; an axis at 0 has the sprite's own size
    bool flipX = false, flipY = false;

private:
    void Draw(DrawList& list) override;
    void OnDisable() override { corners.Clear(); }
    Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

    KeptSprite corners;
};
