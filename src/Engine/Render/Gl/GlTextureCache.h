#pragma once

#include <map>
#include <memory>

#include "Engine/Render/Gl/GlObject.h"
#include "Engine/Render/Texture.h"

/// The driver's copies of textures, with their colours multiplied by alpha.
class GlTextureCache {
public:
    struct Copy {
        GlTexture name;
        bool opaque = true;
    };

    /// Binds the texture's copy to the active unit, uploading what has changed.
    const Copy& Bind(const Texture& texture);
    /// Frees the copies of textures that are gone.
    void Sweep();

private:
    std::map<std::weak_ptr<const char>, Copy, std::owner_less<>> copies;
};
