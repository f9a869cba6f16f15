#pragma once

#include "Engine/UI/Label.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Binding/UiHookup.h"

NAMED_ENUM(TextFieldKey, TotalStars);
NAMED_ENUM(TextSubstitutionFieldKey, LevelHintCost);

/// Shows a published row of the text table. `LocIDs::None` changes nothing.
class TextField : public ElementField<TextFieldKey, Quorvant::UILocLabelText, LocIDs> {
public:
    static void Describe(Schema<TextField>& schema);

private:
    void UpdateField(const LocIDs& value) override;
};

/// Shows a published text as it is. It shares its keys with `TextField`, but not its values.
class TextFieldNoLoc : public ElementField<TextFieldKey, Label, std::optional<std::string>> {
public:
    static void Describe(Schema<TextFieldNoLoc>& schema);

private:
    void UpdateField(const std::optional<std::string>& value) override;
};

/// Makes a published text the one substitute of a localised label. An empty optional clears it.
class TextSubstitutionField
    : public ElementField<TextSubstitutionFieldKey, Quorvant::UILocLabelBase, std::optional<std::string>> {
public:
    static void Describe(Schema<TextSubstitutionField>& schema);

private:
    void UpdateField(const std::optional<std::string>& value) override;
};
