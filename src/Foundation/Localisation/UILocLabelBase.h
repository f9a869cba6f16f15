#pragma once

#include <initializer_list>
#include <optional>

#include "Engine/Scene/Component.h"
#include "Foundation/Localisation/LocIDs.h"
#include "Foundation/Localisation/SubstitutionEntry.h"

namespace Quorvant {

struct FontOverrideScriptable;

/// Shows a row of the text table in the current language, with each "[i]" replaced by substitute i.
class UILocLabelBase : public Component {
public:
    using Substitutes = std::vector<std::string>;

    /// A row, by name or by number.
    struct Row {
        Row(int number) : id(static_cast<LocIDs>(number)) {}
        Row(LocIDs id) : id(id) {}
        LocIDs id;
    };

    static void Describe(Schema<UILocLabelBase>& schema);

    /// Shows that row, with the substitutes that it had.
    void SetCSVLineNo(Row row);
    void SetCSVLineNo(Row row, Substitutes substitutes);
    /// The substitutes are the values' text forms.
    template <class... Values>
    void SetCSVLineNo(Row row, const Values&... values) {
        SetCSVLineNo(row, ConvertParamsToSubstrings(values...));
    }
    void Set(Row row) { SetCSVLineNo(row); }
    void Set(Row row, Substitutes substitutes) { SetCSVLineNo(row, std::move(substitutes)); }
    template <class... Values>
    void Set(Row row, const Values&... values) {
        SetCSVLineNo(row, values...);
    }
    LocIDs CSVLineNo() const { return csvLineNo; }

    /// An empty list clears them.
    void SetSubstituteStrings(Substitutes substitutes);
    void SetSubstituteStrings(std::initializer_list<std::string> list) {
        SetSubstituteStrings(Substitutes(list));
    }
    void SetSubstituteStrings(const SubstitutionEntry& entry) { SetSubstituteStrings({entry.Resolved()}); }
    void SetSubstituteStrings(const std::vector<SubstitutionEntry>& entries);
    template <class... Values>
    void SetSubstituteStrings(const Values&... values) {
        SetSubstituteStrings(ConvertParamsToSubstrings(values...));
    }

    /// Shows a literal text in every language, until a row is set again.
    void SetTextDirectly(const std::string& text);
    /// Writes the row's text again.
    virtual void Refresh();

    virtual Color TextColour() const { return textColour; }
    virtual void SetTextColour(Color value) { textColour = value; }

    /// The values' text forms: empty for an empty optional, and "Error" where making one fails.
    template <class... Values>
    static Substitutes ConvertParamsToSubstrings(const Values&... values) {
        return {TextFormOf(values)...};
    }

    /// While false, the table never writes the label.
    bool isTranslated = true;

protected:
    virtual bool IsTextInitialised() const = 0;
    /// Finds the label that it drives and remembers its look.
    virtual void Init() = 0;
    virtual void SetTextContent(const std::string& text, bool isRightToLeftLanguage) = 0;
    /// Shown for an empty cell.
    virtual std::string DefaultText() const { return "MISSING!"; }
    /// Null brings back the label's own font.
    virtual void OverrideFont(const FontOverrideScriptable*) {}

private:
    void OnWake() override;
    void OnEnable() override { Refresh(); }
    void OnStart() override { Refresh(); }

    template <class T>
    static std::string TextFormOf(const T& value) {
        try {
            if constexpr (requires { value.has_value(); }) {
                return value ? TextFormOf(*value) : "";
            } else if constexpr (requires { value.ToString(); }) {
                return value.ToString();
            } else {
                return fmt::format("{}", value);
            }
        } catch (const std::exception&) {
            return "Error";
        }
    }

    LocIDs csvLineNo{1};
    Substitutes substituteStrings;
    Color textColour;
    std::string directText;
    bool isSetDirectly = false;  // while it is, the table is ignored
};

}  // namespace Quorvant
