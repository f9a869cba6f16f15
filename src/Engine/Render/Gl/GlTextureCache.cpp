/*
 * Keeps one premultiplied copy of each texture in the driver, made on first use and then updated
 * only in the rows that changed.
 */
#include "Engine/Render/Gl/GlTextureCache.h"

namespace {

// Adding 127 rounds to the nearest: 200 at alpha 200 gives (40000 + 127) / 255 = 157, where plain
// division gives 156.
std::uint8_t Scaled(unsigned channel, unsigned alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

}  // namespace

const GlTextureCache::Copy& GlTextureCache::Bind(const Texture& texture) {
    const auto [entry, isNew] = copies.try_emplace(texture.identity);
    Copy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.width, texture.height);

    const int begin = isNew ? 0 : texture.changedBegin;
    const int end = isNew ? texture.height : texture.changedEnd;
    if (begin == end) return copy;
    std::vector<Texel> rows(texture.texels.begin() + begin * texture.width,
                            texture.texels.begin() + end * texture.width);
    for (Texel& texel : rows) {
        if (texel.a == 255) continue;
        // Never set back to true, even if later uploads hold only opaque texels.
        copy.opaque = false;
        texel = {Scaled(texel.r, texel.a), Scaled(texel.g, texel.a), Scaled(texel.b, texel.a), texel.a};
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, texture.width, end - begin, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.data());
    texture.changedBegin = texture.changedEnd = 0;
    return copy;
}

void GlTextureCache::Sweep() {
    // The map orders its keys by owner, so an expired one still has its place and can be erased.
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}
