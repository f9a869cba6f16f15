#pragma once

#include "Foundation/UI/Binding/UiHookup.h"

class Graphic;

NAMED_ENUM(ColourFieldKey, Popup);

/// Puts a published colour on a part of its own object. An empty optional changes nothing.
class ColourField : public UiHookup<ColourFieldKey, Handle<Graphic>, std::optional<Color>> {
public:
    NAMED_MEMBER_ENUM(FieldType, Image, Text, TextOutline, TextShadow, Pfx);

    static void Describe(Schema<ColourField>& schema);

private:
    void OnEnable() override { Register({}); }
    void UpdateField(const std::optional<Color>& colour) override;
    void HideField() override { Owner().SetActive(false); }
    void ShowField() override { Owner().SetActive(true); }

    FieldType fieldType = FieldType::Image;
};
