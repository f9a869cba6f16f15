/*
 * Parses the tab-separated text table and answers lookups by row number and language. The
 * constructor splits the text into rows, takes off each row's ID and then matches the header's
 * titles to the languages, so that Cell can go from a language to a column index and from there to
 * the text. The table keeps copies of the cells and does not need the file's text afterwards.
 */
#include "Foundation/Localisation/LocTable.h"

#include <algorithm>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Node.h"
#include "Engine/Core/Failure.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Strings.h"
#include "Foundation/Localisation/LocalisationOverrides.h"

namespace Quorvant {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

const LocTable& LocTable::Load() {
    static PerRun<std::optional<LocTable>> loaded;
    // A failed load leaves this empty, so the next call tries again.
    if (!*loaded) {
        if (!Content::Locate(ResourcePath, ".tsv"))
            Fail("Could not open CSV file Resources/{0}. Put {0}.tsv back into the content folder.",
                 ResourcePath);
        const std::string text = Content::ReadFile(ResourcePath, ".tsv");
        if (Trimmed(text).empty()) throw ContentError(fmt::format("{}.tsv: the file is empty", ResourcePath));
        loaded->emplace(text);
    }
    return **loaded;
}

LocTable::LocTable(std::string_view text) {
    const std::string normalised = Replaced(text, "\r\n", "\n");
    int lineIndex = -1;
    for (const std::string_view line : Split(normalised, '\n')) {
        // Counts blank lines too, for the error message, whereas row numbers count only the lines
        // that are kept.
        ++lineIndex;
        if (Trimmed(line).empty() && line != " ") continue;

        std::vector<std::string_view> cells = Split(line, '\t');
        LanguageStrings row;
        // The ID comes off first, so column 0 is the first language. A row of 14 cells leaves the
        // 13 needed; one of 13 leaves 12 and fails below.
        if (cells.size() > 1) {
            row.id = cells.front();
            cells.erase(cells.begin());
        }
        // A content error, which names its own file, so that the first text to be looked up is not blamed.
        if (cells.size() < LocLanguageCount) {
            throw ContentError(
                fmt::format("{0}.tsv:{1}: Error parsing '{0}.tsv' line {2}: Incorrect number of columns (has "
                            "{3}, expected "
                            "{4}\n{5}",
                            ResourcePath, lineIndex + 1, lineIndex, cells.size(), LocLanguageCount, line));
        }
        // A line break inside a text is written as a backslash and an n, since a real one would
        // end the row.
        for (const std::string_view cell : cells) row.strings.push_back(Replaced(cell, "\\n", "\n"));
        allText.push_back(std::move(row));
    }
    if (!allText.empty()) FindLanguageColumns();
}

void LocTable::FindLanguageColumns() {
    const std::vector<std::string>& header = allText.front().strings;
    for (const LocLanguages language : ValuesOf<LocLanguages>()) {
        // English is not looked up: its index stays 0, so it has to be the first column after the
        // ID. A language whose title is not found keeps index 0 too.
        if (language == LocLanguages::English) continue;
        const std::string name = NameOf(language);
        const auto cell = std::find_if(header.begin(), header.end(), [&](const std::string& title) {
            return EqualIgnoringCase(title, name);
        });
        if (cell != header.end()) {
            locLanguageCellIndexIds[static_cast<int>(language)] = static_cast<int>(cell - header.begin());
        } else {
            LocalisationOverrides::Debug::LogError(
                fmt::format("{}.tsv:1: Could not find \"{}\" in the Localisation Strings file. Did you "
                            "rename this language? "
                            "Please ensure both match up. Defaulting to English text for this language.",
                            ResourcePath, name));
        }
    }
}

const LocTable::LanguageStrings& LocTable::Row(int row) const {
    if (row < 1 || row > RowCount()) Fail("The text table has no row {}", row);
    return allText[row - 1];
}

const std::string& LocTable::Cell(int row, LocLanguages language) const {
    return Row(row).strings.at(locLanguageCellIndexIds.at(static_cast<int>(language)));
}

std::optional<int> LocTable::FindRow(std::string_view id) const {
    // The search includes the header, and the first match wins when an ID is repeated.
    for (int row = 1; row <= RowCount(); ++row) {
        if (allText[row - 1].id == id) return row;
    }
    return std::nullopt;
}

std::string Substituted(std::string text, const std::vector<std::string>& substitutes) {
    // With the text "[0]!" and the substitutes "[1]" and "Sam", the first pass gives "[1]!" and
    // the second "Sam!".
    for (std::size_t i = 0; i < substitutes.size(); ++i)
        text = Replaced(text, fmt::format("[{}]", i), substitutes[i]);
    return text;
}

}  // namespace Quorvant
