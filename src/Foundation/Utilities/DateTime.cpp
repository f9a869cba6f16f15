/*
 * Converts between tick counts, calendar fields and Unix seconds. Dates pass through `std::chrono`
 * day counts, shifted by `unixEpochDay` because ticks start at year 1 and chrono's days at 1970.
 */
#include "Foundation/Utilities/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr std::int64_t unixEpochDay = 719'162;
constexpr DateTime unixEpoch{unixEpochDay * TimeSpan::TicksPerDay};
// About 3.2e11 seconds, or 3.2e18 ticks. Added to a date of up to year 9999, that still fits in 64
// bits, whose limit is about 9.2e18.
constexpr double longestSpanSeconds = 10'000 * 365.25 * 86400;

std::chrono::year_month_day DayOf(const DateTime::Calendar& calendar) {
    return std::chrono::year(calendar.year) / calendar.month / calendar.day;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Must come before the clamp, which lets NaN through to `llround`, where the result is
    // unspecified.
    if (std::isnan(seconds)) return {};
    const double held = std::clamp(seconds, -longestSpanSeconds, longestSpanSeconds);
    return {std::llround(held * 1000) * TicksPerMillisecond};
}

bool DateTime::Calendar::IsValid() const {
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    // The range checks run first, so `DayOf` sees only small values. Its `ok()` then rejects days
    // such as 30 February.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && DayOf(*this).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

// Does not validate, so check `IsValid` first for fields from outside.
DateTime DateTime::FromCalendar(const Calendar& calendar) {
    const std::int64_t days = std::chrono::sys_days(DayOf(calendar)).time_since_epoch().count();
    return unixEpoch +
           TimeSpan{days * TimeSpan::TicksPerDay + calendar.hour * TimeSpan::TicksPerHour +
                    calendar.minute * TimeSpan::TicksPerMinute + calendar.second * TimeSpan::TicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) { return unixEpoch + TimeSpan::FromSeconds(seconds); }

DateTime::Calendar DateTime::ToCalendar() const {
    const TimeSpan elapsed{ticks};
    const std::chrono::year_month_day date{
        std::chrono::sys_days(std::chrono::days(elapsed.Days() - unixEpochDay))};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            elapsed.Hours(),
            elapsed.Minutes(),
            elapsed.Seconds()};
}

double DateTime::ToUnixSeconds() const { return (*this - unixEpoch).TotalSeconds(); }
