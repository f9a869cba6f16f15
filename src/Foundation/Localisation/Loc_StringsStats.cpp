/*
 * Reads the table's text into one record for each row, kept both in file order and by ID, apart
 * from the LocTable that the labels use.
 */
#include "Foundation/Localisation/Loc_StringsStats.h"

#include "Engine/Core/Failure.h"
#include "Engine/Core/Strings.h"

void Loc_StringsStats::ReadFromString(std::string_view text) {
    constexpr std::size_t Columns = 14;
    const std::string normalised = Replaced(text, "\r\n", "\n");
    const std::vector<std::string_view> lines = Split(normalised, '\n');
    std::vector<Loc_StringsStat> rows;
    std::map<std::string, Loc_StringsStat> rowsById;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (Trimmed(lines[i]).empty()) continue;
        const std::vector<std::string_view> pieces = Split(lines[i], '\t');
        if (pieces.size() < Columns)
            Fail("Loc_Strings line {} has {} cells, not {}", i, pieces.size(), Columns);
        const std::vector<std::string> c(pieces.begin(), pieces.end());
        // Cells go to the fields by position, whatever the header says, so the columns must keep
        // the order of the struct; cells past the fourteenth are dropped.
        rows.push_back(
            {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13]});
        if (!rowsById.emplace(c[0], rows.back()).second)
            Fail("Loc_Strings line {} repeats the ID {}", i, c[0]);
    }
    *stats = std::move(rows);
    *statsById = std::move(rowsById);
}
