/*
 * Describes the fields that graphics share; alpha is a view of the colour's own.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Assets/Schema.h"

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color)
        .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Field("raycastTarget", &Graphic::raycastTarget);
}
