/*
 * Holds the current language and serves texts and fonts for it. Initialise loads the fonts and the
 * table, and OnStart picks the saved language or else the device's. SetLanguage stores the choice
 * and has the labels and mirrors in the scene refresh themselves, which makes them call back here
 * for text, font and reading direction. Lookups by row number alone give an empty text for a row
 * that does not exist, while those that take a language go straight to the table and fail.
 */
#include "Foundation/Localisation/LocManager.h"

#include <algorithm>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Foundation/Localisation/FontOverrideScriptable.h"
#include "Foundation/Localisation/LocTable.h"
#include "Foundation/Localisation/LocalisationOverrides.h"
#include "Foundation/Localisation/ReadingOrderMirror.h"
#include "Foundation/Localisation/UILocLabelBase.h"
#include "Platform/Host.h"

namespace Quorvant {
namespace {

using namespace LocalisationOverrides;

constexpr const char* LanguageKey = "CurrentLanguage";

std::shared_ptr<const FontOverrideScriptable> FindFontOverride(const std::string& prefix) {
    const std::string path = "Fonts/" + prefix + "_FontOverride";
    return Content::Locate(path, ".yaml") ? LoadAsset<FontOverrideScriptable>(path).Shared() : nullptr;
}

const FontOverrideScriptable& RequiredOverrideFont() {
    const FontOverrideScriptable* fonts = LocManager::GetOverrideFont();
    if (!fonts) Fail("{} has no font override", NameOf(LocManager::Instance()->CurrentLanguage()));
    return *fonts;
}

}  // namespace

REGISTER_COMPONENT(LocManager);

void LocManager::Describe(Schema<LocManager>& schema) {
    schema.Operation("SetLanguage", &LocManager::SetLanguage, Caller::Code)
        .Operation("SaveLanguageSelection", &LocManager::SaveLanguageSelection, Caller::Code);
}

void LocManager::Initialise() {
    LoadFontOverrides();
    table = &LocTable::Load();
}

void LocManager::LoadFontOverrides() {
    const auto fallback = FindFontOverride("Default");
    std::string missing;
    for (const LocLanguages language : ValuesOf<LocLanguages>()) {
        // English has no override: its slot stays null, and GetOverrideFont returns that null.
        if (language == LocLanguages::English) continue;
        const auto fonts = FindFontOverride(NameOf(language));
        // A language without fonts of its own is named in the warning even when the default stands
        // in; with no default either, its slot is null as well.
        fontOverrides[static_cast<int>(language)] = fonts ? fonts : fallback;
        if (!fonts) missing += (missing.empty() ? "" : ", ") + NameOf(language);
    }
    if (!missing.empty()) Debug::LogWarning("No FontOverride found for " + missing);
}

void LocManager::OnStart() {
    // -1 means that nothing is saved, as no language has that number. The selection is stored as
    // the language's position in LocLanguages, French as 5 for example, so reordering that enum
    // would change what players have saved.
    const auto saved = FindEnum<LocLanguages>(SaveSystem::GetInt(LanguageKey, -1));
    SetLanguage(saved.value_or(GetInstalledLanguage()));
}

std::string LocManager::Get(int csvLineNo) const {
    return IsValidCSVLineNo(csvLineNo) ? Get(static_cast<LocIDs>(csvLineNo), currentLanguage) : "";
}

bool LocManager::Get(int csvLineNo, std::string& text) const {
    // The text is overwritten in either case, so it is empty when the row does not exist.
    text = Get(csvLineNo);
    return IsValidCSVLineNo(csvLineNo);
}

std::string LocManager::Get(LocIDs locID, LocLanguages language) const {
    if (!table) Fail("The text table is not loaded");
    return table->Cell(static_cast<int>(locID), language);
}

std::string LocManager::Get(std::string_view locID, LocLanguages language) const {
    // The name None is found among the LocIDs before the table is searched, and gives an empty
    // text instead of failing on row 0.
    const LocIDs id = LocIDNamed(locID);
    return id == LocIDs::None ? "" : Get(id, language);
}

std::string LocManager::Get(LocIDs locID, const std::vector<std::string>& subStrings) const {
    return Substituted(Get(locID), subStrings);
}

std::string LocManager::GetWithSubstrings(LocIDs locID, const std::vector<LocIDs>& subStrings) const {
    std::vector<std::string> texts;
    // A substitute whose row does not exist becomes an empty text but keeps its place, so the
    // later markers still match.
    for (const LocIDs id : subStrings) texts.push_back(Get(id));
    return Get(locID, texts);
}

bool LocManager::IsValidCSVLineNo(int csvLineNo) const {
    // Rows count from 1, which rules out LocIDs::None; until the table is loaded, no number is
    // valid.
    return table && csvLineNo >= 1 && csvLineNo <= table->RowCount();
}

void LocManager::SetLanguage(LocLanguages language) {
    // The labels read the language while they refresh, so it has to change first.
    currentLanguage = language;
    RefreshAllLocalizedText();
}

void LocManager::SaveLanguageSelection() {
    SaveSystem::SetInt(LanguageKey, static_cast<int>(currentLanguage));
    SaveSystem::Save();
}

void LocManager::RefreshAllLocalizedText() {
    for (const auto& label : Scene::Root().GetAllBelow<UILocLabelBase>()) {
        Guarded(*label, [&] { label->Refresh(); });
    }
    for (const auto& mirror : Scene::Root().GetAllBelow<ReadingOrderMirror>()) mirror->Refresh();
}

LocLanguages LocManager::GetInstalledLanguage() {
    return LocLanguagesInfo::SystemLangToLocLang(Platform::Host::Current().device.language)
        .value_or(LocLanguages::English);
}

bool LocManager::IsLanguageRightToLeft() { return IsLanguageRightToLeft(Instance()->currentLanguage); }

std::string LocManager::Locale() {
    return LocLanguagesInfo::LocaleOf(HasInstance() ? Instance()->currentLanguage : LocLanguages::English);
}

bool LocManager::IsLanguageRightToLeft(LocLanguages language) {
    return std::ranges::count(LocLanguagesInfo::RightToLeftLanguages, language) > 0;
}

const FontOverrideScriptable* LocManager::GetOverrideFont() {
    const LocManager& manager = *Instance();
    return manager.fontOverrides.at(static_cast<int>(manager.currentLanguage)).get();
}

std::string LocManager::GetLanguageOverrideFont() { return RequiredOverrideFont().font; }

std::string LocManager::GetLanguageOverrideTMPFont() { return RequiredOverrideFont().tmpFont; }

}  // namespace Quorvant
