#pragma once

#include "Foundation/Localisation/UILocLabelBase.h"

namespace Quorvant {

/// A link whose address is a row of the text table, so that each language can have its own page.
class LocalisedURLOpener : public UILocLabelBase {
public:
    static void Describe(Schema<LocalisedURLOpener>& schema);

    /// Opens the address in the browser.
    void OpenURL();

private:
    bool IsTextInitialised() const override { return true; }
    void Init() override {}
    void SetTextContent(const std::string& text, bool) override { urlToOpen = text; }
    std::string DefaultText() const override { return fallbackUrlToOpen; }

    std::string fallbackUrlToOpen;
    std::string urlToOpen;
};

}  // namespace Quorvant
