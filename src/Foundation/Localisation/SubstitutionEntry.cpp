/*
 * Reads an authored substitute and turns it into text; a row, once set, takes precedence over the
 * literal text.
 */
#include "Foundation/Localisation/SubstitutionEntry.h"

#include "Engine/Assets/Values.h"
#include "Foundation/Localisation/LocManager.h"

namespace Quorvant {

std::string SubstitutionEntry::Resolved() const {
    return csvLineNo == NoLine ? text : LocManager::Instance()->Get(csvLineNo);
}

void Read(const Node& node, SubstitutionEntry& entry, const ReadContext&) {
    // Reading through LocIDs lets the row be given by name or by number.
    const auto readRow = [&](const Node& row) { entry.SetCSVLineNo(static_cast<int>(ReadAs<LocIDs>(row))); };
    // A bare value is a row, so a literal text needs the 'text' field.
    if (node.IsScalar()) return readRow(node);
    for (const Node& field : node.Entries()) {
        if (field.key == "text") {
            entry.SetText(field.Text());
        } else if (field.key == "csvLineNo") {
            readRow(field);
        } else {
            field.Fail("a substitute has 'text' or 'csvLineNo', not '{}'", field.key);
        }
    }
}

}  // namespace Quorvant
