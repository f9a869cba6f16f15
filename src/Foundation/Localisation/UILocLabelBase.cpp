/*
 * Decides what a localised label shows and hands it to the subclass through SetTextContent. The
 * setters for the row and its substitutes store their values and call Refresh, which looks the row
 * up in the current language, passes on the font and fills in the substitutes. A text set directly
 * overrides all this until a row is set again.
 */
#include "Foundation/Localisation/UILocLabelBase.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/Localisation/LocTable.h"
#include "Foundation/Localisation/LocalisationOverrides.h"

namespace Quorvant {

void UILocLabelBase::Describe(Schema<UILocLabelBase>& schema) {
    schema.Field("isTranslated", &UILocLabelBase::isTranslated)
        .Field("csvLineNo", &UILocLabelBase::csvLineNo)
        .Field("substituteStrings", &UILocLabelBase::substituteStrings);
}

void UILocLabelBase::OnWake() {
    // A refresh may already have called Init before the label woke.
    if (IsTextInitialised()) return;
    Init();
    if (isSetDirectly) SetTextContent(directText, false);
}

void UILocLabelBase::SetCSVLineNo(Row row) {
    // Has to be cleared before Refresh, which would otherwise return at once.
    isSetDirectly = false;
    csvLineNo = row.id;
    Refresh();
}

void UILocLabelBase::SetCSVLineNo(Row row, Substitutes substitutes) {
    // Stored first, so that the one refresh shows the new row with its new substitutes.
    substituteStrings = std::move(substitutes);
    SetCSVLineNo(row);
}

void UILocLabelBase::SetSubstituteStrings(Substitutes substitutes) {
    substituteStrings = std::move(substitutes);
    Refresh();
}

void UILocLabelBase::SetSubstituteStrings(const std::vector<SubstitutionEntry>& entries) {
    Substitutes substitutes;
    // The label keeps the resolved text, in the language of this moment, and not the entry's row.
    for (const SubstitutionEntry& entry : entries) substitutes.push_back(entry.Resolved());
    SetSubstituteStrings(std::move(substitutes));
}

void UILocLabelBase::SetTextDirectly(const std::string& text) {
    directText = text;
    isSetDirectly = true;
    // A label that is not set up yet shows the text once it is.
    if (IsTextInitialised()) SetTextContent(text, false);
}

void UILocLabelBase::Refresh() {
    if (isSetDirectly || !isTranslated) return;
    if (csvLineNo == LocIDs::None) {
        if (IsTextInitialised()) SetTextContent("", false);
        return;
    }
    std::string text;
    // A row that does not exist leaves the shown text as it was.
    if (!LocManager::Instance()->Get(csvLineNo, text)) {
        LocalisationOverrides::Debug::LogError(
            fmt::format("{}: You are trying to use CSV Line No {}. However, this Line No does not exist",
                        Name(), static_cast<int>(csvLineNo)),
            this);
        return;
    }
    if (text.empty()) text = DefaultText();
    if (!IsTextInitialised()) Init();
    OverrideFont(LocManager::GetOverrideFont());
    SetTextContent(Substituted(std::move(text), substituteStrings), LocManager::IsLanguageRightToLeft());
}

}  // namespace Quorvant
