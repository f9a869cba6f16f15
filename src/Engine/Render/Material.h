#pragma once

#include <string_view>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/DrawData.h"

class Sprite;

/// How triangles are painted, beyond their own picture and colours.
struct Material : Asset {
    static void Describe(Schema<Material>& schema);

    static constexpr std::string_view mainTexture = "_MainTex";
    static constexpr std::string_view stencilValueName = "_StencilVal";

    /// Sets `textureOffset`. Fails on any name but `mainTexture`.
    void SetTextureOffset(std::string_view textureName, Vec2 offset);
    /// `stencilValue`. Both fail on any name but `stencilValueName`.
    int Value(std::string_view valueName) const;
    void SetValue(std::string_view valueName, int value);

    /// Whether the picture is moved or scaled along that axis, and so has to repeat.
    bool Repeats(int axis) const { return textureOffset[axis] != 0 || textureScale[axis] != 1; }

    /// The picture of lines, trails and meshes. Sprites and images bring their own.
    AssetRef<Sprite> texture;
    Color color;
    Vec2 textureOffset{0};
    Vec2 textureScale{1};  // repeats of the picture
    BlendMode blend = BlendMode::Alpha;
    StencilMode stencil = StencilMode::Write;
    int stencilValue = 0;  // 1 to 255; at 0 the stencil is neither written nor tested
};
