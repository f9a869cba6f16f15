/*
 * Writes a published number between a fixed prefix and suffix, formatted for the device language.
 * Registering shows 0 if nothing has been published yet.
 */
#include "Foundation/UI/Binding/FloatField.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Text/TextFormat.h"
#include "Platform/Host.h"

REGISTER_COMPONENT(FloatField);

void FloatField::Describe(Schema<FloatField>& schema) {
    schema.Field("type", &FloatField::type)
        .Field("prefix", &FloatField::prefix)
        .Field("suffix", &FloatField::suffix);
}

void FloatField::UpdateField(const float& value) {
    element->SetText(prefix + TextFormat::General(value, Platform::Host::Current().device.language) + suffix);
}
