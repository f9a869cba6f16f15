/*
 * Puts localised text and fonts on a plain label. `Init` caches the label with its own font and
 * size, and the text and font overrides then work through that cached handle, so they need `Init`
 * to have run first. The colour accessors look the label up themselves and can be called earlier.
 */
#include "Foundation/Localisation/UILocLabelText.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Text/TextFormat.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/FontOverrideScriptable.h"
#include "Platform/Host.h"

namespace Quorvant {

REGISTER_COMPONENT(UILocLabelText);

void UILocLabelText::Describe(Schema<UILocLabelText>& schema) {
    schema.Inherit<UILocLabelBase>().Field("forceUpperCase", &UILocLabelText::forceUpperCase);
}

Label& UILocLabelText::TextLabel() const {
    // Before `Init` the handle is empty, so the label is looked up on the object; `Init` itself
    // relies on this.
    const Handle<Label> label = textLabel ? textLabel : Get<Label>();
    if (!label) Fail("Could not find Text component attached to '{}'", Name());
    return *label;
}

Color UILocLabelText::TextColour() const { return TextLabel().Tint(); }

void UILocLabelText::SetTextColour(Color value) { TextLabel().SetTint(value); }

void UILocLabelText::Init() {
    textLabel = TextLabel();
    originalFont = textLabel->Font();
    originalTextSize = textLabel->FontSize();
}

void UILocLabelText::SetTextContent(const std::string& text, bool) {
    textLabel->SetText(forceUpperCase ? TextFormat::UpperCase(text, Platform::Host::Current().device.language)
                                      : text);
}

void UILocLabelText::OverrideFont(const FontOverrideScriptable* fonts) {
    if (fonts && !fonts->font.empty()) return UseFont(fonts->font, fonts->fontSizePercentage);
    textLabel->SetFont(originalFont);
    textLabel->SetFontSize(originalTextSize);
}

void UILocLabelText::UseFont(const std::string& font, float sizeFactor) {
    textLabel->SetFont(font);
    // Scales the remembered size, not the current one, so repeated language changes do not
    // compound. The fraction is dropped: 0.9 of 25 gives 22.
    textLabel->SetFontSize(std::trunc(sizeFactor * originalTextSize));
}

}  // namespace Quorvant
