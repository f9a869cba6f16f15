/*
 * Formats and parses dates by letter patterns, prints durations as clock times and trims times to
 * a multiple of some ticks. `Format` and `Parse` both use `PartOf` to tell which letters stand for
 * digits, so they agree on what a pattern means.
 */
#include "Foundation/Utilities/TimeUtils.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "Engine/Core/Time.h"

namespace {

/// The part of `calendar` that a pattern's letter stands for, if any.
int* PartOf(DateTime::Calendar& calendar, char letter) {
    // Case matters: `M` is the month and `m` the minute. Other characters stand for themselves.
    switch (letter) {
        case 'y': return &calendar.year;
        case 'M': return &calendar.month;
        case 'd': return &calendar.day;
        case 'H': return &calendar.hour;
        case 'm': return &calendar.minute;
        case 's': return &calendar.second;
        default: return nullptr;
    }
}

std::string FormatDuration(TimeSpan duration) {
    const TimeSpan length{std::abs(duration.ticks)};
    // The sign needs at least one whole second, so half a second below zero does not print as
    // minus zero. 90061 seconds give 1.01:01:01, and the day part is left out when it is zero.
    return fmt::format("{}{}{:02}:{:02}:{:02}", duration.ticks <= -TimeSpan::TicksPerSecond ? "-" : "",
                       length.Days() > 0 ? fmt::format("{}.", length.Days()) : "", length.Hours(),
                       length.Minutes(), length.Seconds());
}

}  // namespace

namespace TimeUtils {

DateTime Now() { return DateTime::FromUnixSeconds(Time::UtcNow()); }

std::string SerialisedNow() { return SerialiseDateTime(Now()); }

std::string SerialiseDateTime(DateTime date) { return Format(date, DATE_TIME_FORMAT); }

// Text that does not fit the format gives `DEFAULT` rather than an error.
DateTime ParseDateTime(std::string_view text) { return Parse(text, DATE_TIME_FORMAT).value_or(DEFAULT); }

std::string Format(DateTime date, std::string_view pattern) {
    DateTime::Calendar calendar = date.ToCalendar();
    std::string text(pattern);
    // Going backwards lets each letter take the lowest digit left in its part: for `yyyy`, 2026
    // yields 6, 2, 0 and 2. A shorter run keeps the last digits, so `yy` gives 26.
    for (auto letter = text.rbegin(); letter != text.rend(); ++letter) {
        if (int* part = PartOf(calendar, *letter)) {
            *letter = static_cast<char>('0' + *part % 10);
            *part /= 10;
        }
    }
    return text;
}

std::optional<DateTime> Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    // The parts start at zero because digits are added to them one by one: 12 is read as 1 and
    // then 1 * 10 + 2.
    DateTime::Calendar calendar{.year = 0, .month = 0, .day = 0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        int* part = PartOf(calendar, pattern[i]);
        if (part ? text[i] < '0' || text[i] > '9' : text[i] != pattern[i]) return std::nullopt;
        if (part) *part = *part * 10 + (text[i] - '0');
    }
    // Digits alone can still spell a month 13, so the calendar is checked before it is converted.
    if (!calendar.IsValid()) return std::nullopt;
    return DateTime::FromCalendar(calendar);
}

}  // namespace TimeUtils

namespace VaskUtils {

std::string FormatSecondsToTime(int seconds) { return FormatDuration(TimeSpan::FromSeconds(seconds)); }

std::string FormatSecondsToTime(float seconds) {
    // Cuts the fraction off towards zero, so 59.9 shows as 59 seconds.
    return FormatDuration(TimeSpan::FromSeconds(std::trunc(seconds)));
}

std::string FormatHoursToTime(float hours) { return FormatDuration(TimeSpan::FromHours(hours)); }

DateTime Trim(DateTime date, std::int64_t roundTicks) {
    return {Trim(TimeSpan{date.ticks}, roundTicks).ticks};
}

TimeSpan Trim(TimeSpan duration, std::int64_t roundTicks) {
    if (roundTicks == 0) throw std::invalid_argument("Unable to round a time to a multiple of 0 ticks");
    // The remainder takes the sign of the duration, so trimming goes towards zero: with a step of
    // 5, 17 becomes 15 and -17 becomes -15.
    return {duration.ticks - duration.ticks % roundTicks};
}

}  // namespace VaskUtils
