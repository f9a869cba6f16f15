#include "Foundation/Utilities/CSV.h"

#include <algorithm>

#include "Platform/Log.h"

namespace QVUtils::CSV {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

std::optional<std::vector<Row>> PopulateFromCSV(std::string_view name, std::string_view text, bool isTabs) {
    std::vector<std::string> lines = Split(text, '\n');
    lines.erase(lines.begin());

    std::vector<Row> rows;
    for (std::string& line : lines) {
        if (line.empty()) continue;
        while (line.ends_with('\r')) line.pop_back();
        rows.push_back(Split(line, isTabs ? '\t' : ','));
    }
    if (rows.empty()) {
        Log::Error("There was no data in this CSV: {}", name);
        return std::nullopt;
    }
    return rows;
}

}  // namespace QVUtils::CSV
