/*
 * Turns a published time span into a countdown that begins at its largest unit in use.
 */
#include "Foundation/UI/Binding/TimeField.h"

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(TimeField);

void TimeField::Describe(Schema<TimeField>& schema) { schema.Field("type", &TimeField::type); }

std::string TimeField::CountdownText(TimeSpan span) {
    if (span.Days() >= 4)
        return fmt::format("{}:{:02}:{:02}:{:02}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
    // Below four days the days are folded into the hours: 2 days and 5 hours give 53. The leading
    // unit is not padded, and those after it have two digits.
    const int hours = span.Days() * 24 + span.Hours();
    if (hours >= 1) return fmt::format("{}:{:02}:{:02}", hours, span.Minutes(), span.Seconds());
    if (span.Minutes() >= 1) return fmt::format("{}:{:02}", span.Minutes(), span.Seconds());
    return std::to_string(span.Seconds());
}

void TimeField::UpdateField(const TimeSpan& value) { element->SetText(CountdownText(value)); }
