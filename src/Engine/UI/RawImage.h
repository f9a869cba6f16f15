#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Engine/UI/Graphic.h"

class Sprite;
class Texture;

/// Shows a part of a texture, which repeats beyond 0 to 1.
class RawImage : public Graphic {
public:
    static void Describe(Schema<RawImage>& schema);

    /// Null when it shows nothing.
    std::shared_ptr<const Texture> GetTexture() const;
    void SetTexture(std::shared_ptr<const Texture> value);
    void Draw(DrawList& list) const override;

    Rect uvRect{{0, 0}, {1, 1}};

private:
    AssetRef<Sprite> picture;
};
