#include "Engine/Render/Material.h"

#include "Engine/Core/Failure.h"

namespace {

void Expect(const Material& material, std::string_view property, std::string_view known) {
    if (property != known) Fail("Material '{}' has no '{}', only '{}'", material.name, property, known);
}

}  // namespace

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
