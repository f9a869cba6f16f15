/*
 * Checks the table of translated texts: first its IDs against the enum and the source code, then
 * the texts written directly into labels, then one column per language. Checking a column switches
 * the language of the shared `LocManager`, and the last one checked stays set afterwards.
 */
#include <fmt/format.h>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Text/TextLayout.h"
#include "Foundation/Localisation/FontOverrideScriptable.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/Localisation/LocTable.h"
#include "playtest/Content/Checks.h"

using Quorvant::LocManager;
using Quorvant::LocTable;

namespace Playtest {
namespace {

// Row 1 is passed over. `RowCount()` is itself the number of the last row, hence the `<=` in the
// loops.
constexpr int firstTextRow = 2;

std::string PlaceOf(int row) {
    return fmt::format("{}.tsv:{} ({})", LocTable::ResourcePath, row, LocTable::Load().IdOf(row));
}

bool LacksGlyph(std::string_view text, const std::string& font) {
    TextStyle style;
    // An empty name leaves the default font of `TextStyle` in place.
    if (!font.empty()) style.font = font;
    return LayOutText(text, style, {}).lacksGlyph;
}

/// The digits of the markers "[0]" to "[9]" that the text holds.
std::string MarkersIn(const std::string& text) {
    // Each digit is added once and in rising order, so "[1] of [0]" and "[0]: [1]" both give "01"
    // and a translation may reorder its markers.
    std::string digits;
    for (char digit = '0'; digit <= '9'; ++digit)
        if (text.find({'[', digit, ']'}) != text.npos) digits += digit;
    return digits;
}

void CheckIds(const LocTable& table, const std::vector<Literal>& code, Problems& problems) {
    // Looking up an ID must lead back to its own row, which fails for a repeated ID.
    for (int row = firstTextRow; row <= table.RowCount(); ++row)
        if (table.FindRow(table.IdOf(row)) != row) problems.Add(PlaceOf(row), "an earlier row has this ID");
    // The number of each enum value is its row, so inserting or moving a row in the table breaks
    // this.
    for (LocIDs id : ValuesOf<LocIDs>())
        if (id != LocIDs::None && table.FindRow(NameOf(id)) != static_cast<int>(id))
            problems.Add(LocTable::ResourcePath, "saved games need '{}' in row {}", NameOf(id),
                         static_cast<int>(id));
    // `LocIDNamed` is called only for its failure on an unknown name.
    for (const Literal& literal : code)
        if (literal.IsGivenTo("LocIDNamed(") || literal.IsGivenTo("LocManager::Instance()->Get("))
            problems.Try(literal.place, [&] { LocIDNamed(literal.text); });
}

/// Returns whether every text is there.
bool CheckColumn(const LocTable& table, LocLanguages language, Problems& problems) {
    // Has to come before the font is fetched, since the override goes with the current language.
    // No override means the default font.
    LocManager::Instance()->SetLanguage(language);
    const auto* fonts = LocManager::GetOverrideFont();
    bool complete = true;
    for (int row = firstTextRow; row <= table.RowCount(); ++row) {
        // Such rows neither raise problems nor make a language incomplete.
        if (table.IdOf(row).starts_with("Unused_")) continue;
        const std::string& cell = table.Cell(row, language);
        // A cell yields one problem at most, and only an empty one makes the language incomplete;
        // a missing letter or a wrong marker does not.
        if (cell.empty()) {
            complete = false;
            problems.Add(PlaceOf(row), "there is no {} text", NameOf(language));
        } else if (LacksGlyph(cell, fonts ? fonts->font : "")) {
            problems.Add(PlaceOf(row), "no font has all the letters of the {} text", NameOf(language));
        } else if (MarkersIn(cell) != MarkersIn(table.Cell(row, LocLanguages::English))) {
            problems.Add(PlaceOf(row), "the {} text takes other substitutes than the English one",
                         NameOf(language));
        }
    }
    return complete;
}

}  // namespace

int CheckTexts(const Reading& reading, const std::vector<Literal>& code, Problems& problems) {
    const LocTable& table = LocTable::Load();
    CheckIds(table, code, problems);

    for (const Reading::Fields& fields : reading.fields) {
        // These texts do not come from the table, so no column check would see them. They are
        // tried with the default font.
        const Node* text = *fields.type.cppType == typeid(Label) ? fields.map.Find("text") : nullptr;
        if (text && LacksGlyph(text->text, ""))
            problems.Add(text->Place(), "no font has all the letters of '{}'", text->text);
    }

    int complete = 0;
    // Each complete column adds 1, each other one 0.
    for (LocLanguages language : ValuesOf<LocLanguages>()) complete += CheckColumn(table, language, problems);
    return complete;
}

}  // namespace Playtest
