/*
 * Reads authored dates and durations from nodes into their tick-based types, turning a date that
 * fits neither accepted form into a failure on its node.
 */
#include "Foundation/Utilities/SerialTime.h"

#include "Engine/Assets/Node.h"
#include "Foundation/Utilities/TimeUtils.h"

namespace Quorvant {

void Read(const Node& node, SerialDateTime& value, const ReadContext&) {
    // `Parse` demands a text exactly as long as its pattern, so at most one of the two forms can
    // match.
    std::optional<DateTime> date = TimeUtils::Parse(node.Text(), "yyyy-MM-dd");
    if (!date) date = TimeUtils::Parse(node.Text(), "yyyy-MM-dd HH:mm:ss");
    if (!date) node.Fail("expected a date such as 2026-12-01 or 2026-12-01 18:30:00, not '{}'", node.Text());
    value = *date;
}

void Read(const Node& node, SerialTimeSpan& value, const ReadContext&) {
    value = TimeSpan::FromSeconds(node.Number());
}

}  // namespace Quorvant
