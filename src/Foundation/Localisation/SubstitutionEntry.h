#pragma once

#include <algorithm>
#include <string>

template <class T>
class Schema;

namespace Quorvant {

/// An authored substitute for a "[i]" marker: a literal text, or another row of the table.
class SubstitutionEntry {
public:
    static constexpr int NoLine = -1;

    static void Describe(Schema<SubstitutionEntry>& schema);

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

}  // namespace Quorvant
