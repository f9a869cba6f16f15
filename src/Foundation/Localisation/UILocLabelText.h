#pragma once

#include "Foundation/Localisation/UILocLabelBase.h"

class Label;

namespace Quorvant {

/// Localises the `Label` on its own object.
class UILocLabelText : public UILocLabelBase {
public:
    static void Describe(Schema<UILocLabelText>& schema);

    /// Fails when the object has none.
    Label& TextLabel() const;
    Color TextColour() const override;
    void SetTextColour(Color value) override;

protected:
    bool IsTextInitialised() const override { return static_cast<bool>(textLabel); }
    void Init() override;
    void SetTextContent(const std::string& text, bool isRightToLeftLanguage) override;
    void OverrideFont(const FontOverrideScriptable* fonts) override;
    /// `sizeFactor` applies to the label's original size.
    void UseFont(const std::string& font, float sizeFactor);

private:
    bool forceUpperCase = false;

    Handle<Label> textLabel;
    std::string originalFont;
    float originalTextSize = 0;
};

}  // namespace Quorvant
