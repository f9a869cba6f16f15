/*
 * Applies a published colour to the part that `fieldType` selects: a graphic's tint, a label
 * effect or an emitter's start colour. The component is looked up at each update, and where the
 * object has none the colour is dropped.
 */
#include "Foundation/UI/Binding/ColourField.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/UI/Label.h"

REGISTER_COMPONENT(ColourField);

void ColourField::Describe(Schema<ColourField>& schema) {
    schema.Field("type", &ColourField::type).Field("fieldType", &ColourField::fieldType);
}

void ColourField::UpdateField(const std::optional<Color>& colour) {
    // Registration already skips an empty value; this catches one that is published directly.
    if (!colour) return;
    switch (fieldType) {
        case FieldType::Image:
        case FieldType::Text:
            if (const auto graphic = Get<Graphic>()) graphic->SetTint(*colour);
            break;
        case FieldType::TextOutline:
            if (const auto label = Get<Label>()) label->effects.outlineColor = *colour;
            break;
        case FieldType::TextShadow:
            if (const auto label = Get<Label>()) label->effects.shadowColor = *colour;
            break;
        case FieldType::Pfx:
            if (const auto emitter = Get<ParticleEmitter>()) emitter->startColor = *colour;
            break;
    }
}
