#pragma once

#include "Engine/UI/Label.h"
#include "Foundation/UI/Binding/UiHookup.h"

NAMED_ENUM(FloatFieldKey, SelectedCharMulti, SelectedBoatMulti);

/// Shows a published number with as many decimals as it has.
class FloatField : public ElementField<FloatFieldKey, Label, float> {
public:
    static void Describe(Schema<FloatField>& schema);

private:
    void UpdateField(const float& value) override;

    std::string prefix, suffix;
};
