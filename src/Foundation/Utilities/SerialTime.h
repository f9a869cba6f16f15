/*
 * Wraps dates and durations as plain tick counts that can be read from authored data. Both types
 * convert implicitly to and from their working counterparts, so other code can assign and pass
 * them without naming the conversion.
 */
#pragma once

#include "Foundation/Utilities/DateTime.h"

// Only references to these are used here, so declaring them avoids including their headers.
struct Node;
struct ReadContext;

namespace Quorvant {

/// A date in authored data, written 2026-12-01 or 2026-12-01 18:30:00.
struct SerialDateTime {
    std::int64_t ticks = 0;

    // Deliberately not `explicit`: `Read` assigns a parsed `DateTime` straight to the value.
    SerialDateTime(DateTime date = {}) : ticks(date.ticks) {}
    std::int64_t Ticks() const { return ticks; }
    void SetTicks(std::int64_t value) { ticks = value; }
    DateTime AsDateTime() const { return {ticks}; }
    void SetAsDateTime(DateTime date) { ticks = date.ticks; }
    operator DateTime() const { return AsDateTime(); }
};

/// A duration in authored data, written in seconds.
struct SerialTimeSpan {
    std::int64_t ticks = 0;

    SerialTimeSpan(TimeSpan span = {}) : ticks(span.ticks) {}
    std::int64_t Ticks() const { return ticks; }
    void SetTicks(std::int64_t value) { ticks = value; }
    TimeSpan AsTimeSpan() const { return {ticks}; }
    void SetAsTimeSpan(TimeSpan span) { ticks = span.ticks; }
    operator TimeSpan() const { return AsTimeSpan(); }
};

void Read(const Node& node, SerialDateTime& value, const ReadContext&);
void Read(const Node& node, SerialTimeSpan& value, const ReadContext&);

}  // namespace Quorvant
