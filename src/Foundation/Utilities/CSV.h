#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QVUtils::CSV {

using Row = std::vector<std::string>;

/// The rows below a table's header line, split at tabs or commas, with no quoting. Empty lines are skipped.
/// A table without rows is logged as an error under `name` and gives nothing.
std::optional<std::vector<Row>> PopulateFromCSV(std::string_view name, std::string_view text,
                                                bool isTabs = true);

}  // namespace QVUtils::CSV
