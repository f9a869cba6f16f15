/*
 * Turns a name or number from content into a row number of the text table, trying the names in
 * LocIDs before the table's ID column.
 */
#include "Foundation/Localisation/LocIDs.h"

#include "Engine/Assets/Values.h"
#include "Foundation/Localisation/LocTable.h"

LocIDs LocIDNamed(std::string_view name) {
    if (const auto id = FindEnum<LocIDs>(name)) return *id;
    const auto row = Quorvant::LocTable::Load().FindRow(name);
    if (!row) Fail("the text table has no row with the ID '{}'", name);
    return static_cast<LocIDs>(*row);
}

void Read(const Node& node, LocIDs& value, const ReadContext&) {
    value = node.number ? static_cast<LocIDs>(ReadAs<int>(node))
                        : BlamingNode(node, [&] { return LocIDNamed(node.Text()); });
}
