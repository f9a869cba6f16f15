#pragma once

#include "Engine/UI/Label.h"
#include "Foundation/UI/Binding/UiHookup.h"

NAMED_ENUM(IntFieldKey, TotalCoins, HintsAvailable);

/// Shows a published count.
class IntField : public ElementField<IntFieldKey, Label, int> {
public:
    static void Describe(Schema<IntField>& schema);

    /// Grouped as the locale does, and shortened from ten thousand up: 9,999 then 10.00k and 1.00M.
    static std::string NumberText(int value, const std::string& locale);

private:
    void UpdateField(const int& value) override;

    std::string prefix, suffix;
};
