#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Localisation/LocLanguages.h"

namespace Quorvant {

/// The text table: a tab-separated row for each text and a column for each language. Rows count from 1,
/// which is the header.
class LocTable {
public:
    static constexpr const char* ResourcePath = "Loc_Strings";

    /// The table in the content, read once a run. Fails when it is missing or has a short row.
    static const LocTable& Load();

    LocTable() = default;
    /// Fails on a short row. A language without a column is logged and gets the English one.
    explicit LocTable(std::string_view text);

    int RowCount() const { return static_cast<int>(allText.size()); }
    /// Fails when there is no such row.
    const std::string& Cell(int row, LocLanguages language) const;
    const std::string& IdOf(int row) const { return Row(row).id; }
    /// The row with that name in its ID column.
    std::optional<int> FindRow(std::string_view id) const;

private:
    struct LanguageStrings {
        std::string id;
        std::vector<std::string> strings;
    };

    const LanguageStrings& Row(int row) const;
    void FindLanguageColumns();

    std::vector<LanguageStrings> allText;
    std::array<int, LocLanguageCount> locLanguageCellIndexIds{};
};

/// Replaces each "[i]" by substitute i, in order, so that a substitute may hold a later marker.
std::string Substituted(std::string text, const std::vector<std::string>& substitutes);

}  // namespace Quorvant
