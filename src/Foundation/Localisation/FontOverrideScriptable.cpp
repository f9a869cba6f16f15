/*
 * Lists the members of a language's font settings under the names by which the schema knows them.
 * A member added to the struct needs an entry here too before the schema can reach it.
 */
#include "Foundation/Localisation/FontOverrideScriptable.h"

#include "Engine/Assets/Schema.h"

void Quorvant::FontOverrideScriptable::Describe(Schema<FontOverrideScriptable>& schema) {
    schema.Field("font", &FontOverrideScriptable::font)
        .Field("tmpFont", &FontOverrideScriptable::tmpFont)
        .Field("fontSizePercentage", &FontOverrideScriptable::fontSizePercentage)
        .Field("tmpFontSizePercentage", &FontOverrideScriptable::tmpFontSizePercentage)
        .Field("normalMaterial", &FontOverrideScriptable::normalMaterial)
        .Field("strokedMaterial", &FontOverrideScriptable::strokedMaterial)
        .Field("underlinedMaterial", &FontOverrideScriptable::underlinedMaterial);
}
