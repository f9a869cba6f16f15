/*
 * Extends the plain label's localisation with text direction and effects. `Init` saves the label's
 * own effects next to the font and size that the base saves, and the font override brings all
 * three back when the language has no rich font.
 */
#include "Foundation/Localisation/UILocLabelTextMesh.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/Localisation/FontOverrideScriptable.h"

namespace Quorvant {

REGISTER_COMPONENT(UILocLabelTextMesh);

void UILocLabelTextMesh::Describe(Schema<UILocLabelTextMesh>& schema) {
    schema.Inherit<UILocLabelText>().Field("translatedFontStyle", &UILocLabelTextMesh::translatedFontStyle);
}

void UILocLabelTextMesh::Init() {
    UILocLabelText::Init();
    originalmaterial = TextLabel().effects;
}

void UILocLabelTextMesh::SetTextContent(const std::string& text, bool isRightToLeftLanguage) {
    UILocLabelText::SetTextContent(text, isRightToLeftLanguage);
    TextLabel().SetRightToLeft(isRightToLeftLanguage);
}

void UILocLabelTextMesh::OverrideFont(const FontOverrideScriptable* fonts) {
    if (!fonts || fonts->tmpFont.empty()) {
        // Null makes the base restore the original font and size, even where `fonts` names a plain
        // font, which this label does not use.
        UILocLabelText::OverrideFont(nullptr);
        TextLabel().effects = originalmaterial;
        return;
    }
    UseFont(fonts->tmpFont, fonts->tmpFontSizePercentage);
    using enum LocManager::FontStyles;
    // A style other than underlined or stroked takes the normal material.
    const auto& material = translatedFontStyle == Underlined ? fonts->underlinedMaterial
                           : translatedFontStyle == Stroked  ? fonts->strokedMaterial
                                                             : fonts->normalMaterial;
    if (material) TextLabel().effects = *material;
}

}  // namespace Quorvant
