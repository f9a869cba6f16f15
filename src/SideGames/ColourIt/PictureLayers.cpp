/*
 * Derives the two layers from a picture texel by texel, and blends them back into one opaque image
 * for export. Blue is the mark that tells shading from outline: LiftedOffPaper sets it and Shading
 * looks for it. Inputs are left as they are, except the picture given to Stamp.
 */
#include "SideGames/ColourIt/PictureLayers.h"

namespace PictureLayers {
namespace {

constexpr Texel white{255, 255, 255, 255};
// Anything darker would stay in the colouring layer, where a tap would take it for paint to be restored.
constexpr int darkestShading = 200;

template <class Change>
Texture Mapped(const Texture& source, Change change) {
    Texture copy(source);
    for (Texel& texel : copy.EditTexels()) texel = change(texel);
    return copy;
}

// Right only for an opaque `below`, whose own alpha is ignored.
Color Over(const Color& top, const Color& below) { return Lerp(below, top, top.a).WithAlpha(1); }

}  // namespace

Texture LiftedOffPaper(const Texture& drawing) {
    return Mapped(drawing, [](Texel texel) {
        // At full alpha, green 155 gives 100 and becomes shading, green 40 gives 215 and becomes
        // outline, and white gives 0 and ends up empty.
        const auto darkness = static_cast<std::uint8_t>((255 - texel.g) * texel.a / 255);
        if (darkness > darkestShading) return outline;
        return Texel{0, 0, darkness > 0, darkness};  // the least blue that marks it as shading
    });
}

Texture Shading(const Texture& picture) {
    return Mapped(picture, [](Texel texel) {
        if (texel == white) return texel;
        return texel.b != 0 ? Texel{0, 0, 0, texel.a} : Texel{texel.r, texel.g, 0, 0};
    });
}

Texture Colouring(const Texture& picture, float threshold) {
    return Mapped(picture, [most = static_cast<int>(threshold * 255)](Texel texel) {
        // Only alpha is cleared, so a light texel keeps the red by which IsUnpaintable knows it. A
        // threshold of 0.2 makes `most` 51 and hides alpha below 204.
        if (texel.r > most || texel.g > most || texel.b > most || texel.a < 255 - most) texel.a = 0;
        return texel;
    });
}

Texture Flattened(const Texture& colouring, const Texture& shading) {
    Texture flat(colouring);
    const std::span<Texel> texels = flat.EditTexels();
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] =
            Texel::From(Over(shading.Texels()[i].ToColor(), Over(texels[i].ToColor(), Color::White())));
    return flat;
}

void Stamp(Texture& picture, const Texture& logo, Vec2i corner) {
    for (int y = 0; y < logo.Height(); ++y) {
        for (int x = 0; x < logo.Width(); ++x) {
            const Vec2i at = corner + Vec2i(x, y);
            picture.SetPixel(at.x, at.y, Over(logo.GetPixel(x, y), picture.GetPixel(at.x, at.y)));
        }
    }
}

}  // namespace PictureLayers
