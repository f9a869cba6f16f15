#pragma once

#include <array>
#include <memory>

#include "Foundation/Localisation/LocIDs.h"
#include "Foundation/Localisation/LocLanguages.h"
#include "Foundation/Utilities/Manager.h"

namespace Quorvant {

struct FontOverrideScriptable;
class LocTable;

/// Gives out the game's texts in the player's language, and keeps the localised labels in step with it.
class LocManager : public ManagerBase<LocManager> {
public:
    NAMED_MEMBER_ENUM(FontStyles, Normal, Stroked, Underlined);

    static void Describe(Schema<LocManager>& schema);

    /// Loads the font overrides and the text table.
    void Initialise() override;
    void Save() override {}

    /// The row's text in the current language; empty when there is no such row.
    std::string Get(int csvLineNo) const;
    std::string Get(LocIDs locID) const { return Get(static_cast<int>(locID)); }
    /// The same, returning whether the row exists.
    bool Get(int csvLineNo, std::string& text) const;
    bool Get(LocIDs locID, std::string& text) const { return Get(static_cast<int>(locID), text); }
    /// Fails when there is no such row.
    std::string Get(LocIDs locID, LocLanguages language) const;
    /// By the name in the table's ID column. Fails when no row has it.
    std::string Get(std::string_view locID) const { return Get(locID, currentLanguage); }
    std::string Get(std::string_view locID, LocLanguages language) const;
    /// With each "[i]" replaced by substitute i.
    std::string Get(LocIDs locID, const std::vector<std::string>& subStrings) const;
    std::string GetWithSubstrings(LocIDs locID, const std::vector<std::string>& subStrings) const {
        return Get(locID, subStrings);
    }
    /// The substitutes are looked up first.
    std::string GetWithSubstrings(LocIDs locID, const std::vector<LocIDs>& subStrings) const;
    /// Marks a text that is still to be moved into the table.
    static std::string GetLater(std::string text) { return text; }
    bool IsValidCSVLineNo(int csvLineNo) const;

    LocLanguages CurrentLanguage() const { return currentLanguage; }
    /// Changes every label, but is forgotten on quitting unless the selection is saved.
    void SetLanguage(LocLanguages language);
    void SaveLanguageSelection();
    void RefreshAllLocalizedText();
    /// The device's language, or English when the game does not speak it.
    static LocLanguages GetInstalledLanguage();
    static bool IsLanguageRightToLeft();
    /// Whose rules numbers follow in the current language; English's before any language is set.
    static std::string Locale();
    static bool IsLanguageRightToLeft(LocLanguages language);

    /// The current language's fonts; null for English.
    static const FontOverrideScriptable* GetOverrideFont();
    /// These two fail for English.
    static std::string GetLanguageOverrideFont();
    static std::string GetLanguageOverrideTMPFont();

private:
    void OnStart() override;
    void LoadFontOverrides();

    std::array<std::shared_ptr<const FontOverrideScriptable>, LocLanguageCount> fontOverrides;
    const LocTable* table = nullptr;  // null when it could not be loaded
    LocLanguages currentLanguage = LocLanguages::English;
};

}  // namespace Quorvant
