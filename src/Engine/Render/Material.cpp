/*
 * Describes a material's fields to the schema and lets code reach two of them by property name.
 * Each such accessor accepts a single name and checks it before touching the field.
 */
#include "Engine/Render/Material.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Sprite.h"

namespace {

// The message gives the material, the name asked for and the one that exists, so a misspelt
// property can be traced to its asset.
void Expect(const Material& material, std::string_view property, std::string_view known) {
    if (property != known)
        Fail("Material '{}' has no '{}', only '{}'", material.AssetName(), property, known);
}

}  // namespace

void Material::Describe(Schema<Material>& schema) {
    schema.Field("texture", &Material::texture)
        .Field("color", &Material::color)
        .Field("textureOffset", &Material::textureOffset)
        .Field("textureScale", &Material::textureScale)
        .Field("blend", &Material::blend)
        .Field("stencil", &Material::stencil)
        .Field("stencilValue", &Material::stencilValue);
}

void Material::SetTextureOffset(std::string_view textureName, Vec2 offset) {
    Expect(*this, textureName, mainTexture);
    textureOffset = offset;
}

int Material::Value(std::string_view valueName) const {
    Expect(*this, valueName, stencilValueName);
    return stencilValue;
}

void Material::SetValue(std::string_view valueName, int value) {
    Expect(*this, valueName, stencilValueName);
    stencilValue = value;
}
