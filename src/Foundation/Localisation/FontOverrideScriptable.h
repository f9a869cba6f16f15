#pragma once

#include <optional>

#include "Engine/Assets/Asset.h"
#include "Engine/UI/Label.h"

namespace Quorvant {

/// The fonts of one language. What it leaves empty stays as each label has it.
struct FontOverrideScriptable : Asset {
    static void Describe(Schema<FontOverrideScriptable>& schema);

    /// Family lists, for plain and for rich labels.
    std::string font, tmpFont;
    /// Factors on a label's own size.
    float fontSizePercentage = 1, tmpFontSizePercentage = 1;
    /// For rich labels, by their `translatedFontStyle`.
    std::optional<LabelEffects> normalMaterial, strokedMaterial, underlinedMaterial;
};

}  // namespace Quorvant
