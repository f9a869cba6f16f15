/*
 * Turns the text of a table into rows of owned strings, so that the result does not depend on
 * `text` staying alive.
 */
#include "Foundation/Utilities/CSV.h"

#include "Engine/Core/Strings.h"
#include "Platform/Log.h"

namespace QVUtils::CSV {

std::optional<std::vector<Row>> PopulateFromCSV(std::string_view name, std::string_view text, bool isTabs) {
    std::vector<std::string_view> lines = Split(text, '\n');
    lines.erase(lines.begin());

    std::vector<Row> rows;
    for (std::string_view line : lines) {
        if (line.empty()) continue;
        while (line.ends_with('\r')) line.remove_suffix(1);
        // Adjacent separators mark an empty cell, and nothing here checks that rows are equally
        // long. Callers must check a row's size before indexing it.
        const std::vector<std::string_view> cells = Split(line, isTabs ? '\t' : ',');
        rows.emplace_back(cells.begin(), cells.end());
    }
    if (rows.empty()) {
        Log::Error("There was no data in this CSV: {}", name);
        return std::nullopt;
    }
    return rows;
}

}  // namespace QVUtils::CSV
