#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/UI/Graphic.h"

struct Material;
class Sprite;

/// Shows a sprite, or plain colour without one. A sprite with a border is nine-sliced unless told otherwise.
class Image : public Graphic {
public:
    NAMED_MEMBER_ENUM(Mode, Sliced, Simple, Tiled);
    /// Where a partly filled image starts. The round ones start at the top.
    NAMED_MEMBER_ENUM(Fill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);

    static void Describe(Schema<Image>& schema);

    const AssetRef<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(AssetRef<Sprite> value) { sprite = std::move(value); }
    /// The share of it that shows, 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    /// The part of `Area()` that the sprite covers.
    Rect PictureArea() const;
    Vec2 PreferredSize(float width) const override;
    void Draw(DrawList& list) const override;

    AssetRef<Material> material;
    Mode mode = Mode::Sliced;
    Fill fill = Fill::FromLeft;
    /// Draws the whole sprite unstretched, as large as fits.
    bool keepAspect = false;
    /// Canvas units for each pixel of a border or tile.
    float pixelSize = 1;

private:
    void DrawWhole(DrawList& list, const Rect& area) const;
    void DrawSector(DrawList& list, const Rect& area) const;

    AssetRef<Sprite> sprite;
    float fillAmount = 1;
};
