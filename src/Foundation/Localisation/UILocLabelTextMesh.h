#pragma once

#include "Engine/UI/Label.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/Localisation/UILocLabelText.h"

namespace Quorvant {

/// Localises a rich label: it also follows the language's direction, and may take its effects from it.
class UILocLabelTextMesh : public UILocLabelText {
public:
    static void Describe(Schema<UILocLabelTextMesh>& schema);

private:
    void Init() override;
    void SetTextContent(const std::string& text, bool isRightToLeftLanguage) override;
    void OverrideFont(const FontOverrideScriptable* fonts) override;

    LocManager::FontStyles translatedFontStyle = LocManager::FontStyles::Stroked;

    LabelEffects originalmaterial;
};

}  // namespace Quorvant
