#pragma once

#include <algorithm>
#include <string>

struct Node;
struct ReadContext;

namespace Quorvant {

/// An authored substitute for a "[i]" marker: a literal text, or another row of the table.
class SubstitutionEntry {
public:
    static constexpr int NoLine = -1;

    SubstitutionEntry() = default;
    explicit SubstitutionEntry(std::string text, int csvLineNo = NoLine) : text(std::move(text)) {
        SetCSVLineNo(csvLineNo);
    }

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    /// `NoLine` when the literal text is meant.
    int CSVLineNo() const { return csvLineNo; }
    void SetCSVLineNo(int value) { csvLineNo = std::max(value, NoLine); }
    const std::string& ToString() const { return text; }
    /// The literal text, or the row's in the current language.
    std::string Resolved() const;

private:
    std::string text;
    int csvLineNo = NoLine;
};

/// Content gives a row's ID, or a map with `text` or `csvLineNo`.
void Read(const Node& node, SubstitutionEntry& entry, const ReadContext& context);

}  // namespace Quorvant
