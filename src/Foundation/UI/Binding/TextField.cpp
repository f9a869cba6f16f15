/*
 * Feeds labels in three ways: by setting a table row, by writing the text as published, or by
 * replacing a localised label's substitutes. The data types differ, so each display has its own
 * registry and a value published for one does not reach the others.
 */
#include "Foundation/UI/Binding/TextField.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(TextField);
REGISTER_COMPONENT(TextFieldNoLoc);
REGISTER_COMPONENT(TextSubstitutionField);

void TextField::Describe(Schema<TextField>& schema) { schema.Field("type", &TextField::type); }

void TextField::UpdateField(const LocIDs& value) {
    if (value != LocIDs::None) element->SetCSVLineNo(value);
}

void TextFieldNoLoc::Describe(Schema<TextFieldNoLoc>& schema) { schema.Field("type", &TextFieldNoLoc::type); }

void TextFieldNoLoc::UpdateField(const std::optional<std::string>& value) {
    // A published empty optional blanks the label.
    element->SetText(value.value_or(""));
}

void TextSubstitutionField::Describe(Schema<TextSubstitutionField>& schema) {
    schema.Field("type", &TextSubstitutionField::type);
}

void TextSubstitutionField::UpdateField(const std::optional<std::string>& value) {
    using Substitutes = Quorvant::UILocLabelBase::Substitutes;
    if (element) element->SetSubstituteStrings(value ? Substitutes{*value} : Substitutes{});
}
