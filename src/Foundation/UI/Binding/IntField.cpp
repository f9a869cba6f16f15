/*
 * Shortens a published count, formats it for the device language and shows it between a prefix and
 * a suffix.
 */
#include "Foundation/UI/Binding/IntField.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Text/TextFormat.h"
#include "Platform/Host.h"

REGISTER_COMPONENT(IntField);

void IntField::Describe(Schema<IntField>& schema) {
    schema.Field("type", &IntField::type)
        .Field("prefix", &IntField::prefix)
        .Field("suffix", &IntField::suffix);
}

std::string IntField::NumberText(int value, const std::string& locale) {
    // The larger limit is tested first: 2,500,000 becomes 2.50M and 12,500 becomes 12.50k.
    if (value >= 1'000'000)
        return TextFormat::Grouped(static_cast<float>(value) / 1'000'000, 2, locale) + "M";
    if (value >= 10'000) return TextFormat::Grouped(static_cast<float>(value) / 1'000, 2, locale) + "k";
    // Negative counts fail both tests, so -20,000 is shown in full.
    return TextFormat::Grouped(value, 0, locale);
}

void IntField::UpdateField(const int& value) {
    element->SetText(prefix + NumberText(value, Platform::Host::Current().device.language) + suffix);
}
