#pragma once

#include <compare>
#include <cstdint>
#include <limits>

/// A length of time, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    /// Rounded to whole milliseconds and held within 10,000 years, so that adding it to a date is safe.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
    static constexpr TimeSpan MaxValue() { return {std::numeric_limits<std::int64_t>::max()}; }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    /// The parts as a clock shows them; all are zero or negative for a negative span.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment in UTC, in ticks of 100 nanoseconds since 0001-01-01. The default is that minimum date.
struct DateTime {
    /// A date of the Gregorian calendar with a time of day.
    struct Calendar {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

        /// Whether such a moment exists, in the years 1 to 9999.
        bool IsValid() const;
    };

    std::int64_t ticks = 0;

    static DateTime FromCalendar(const Calendar& calendar);
    static DateTime FromUnixSeconds(double seconds);

    /// Fractions of a second are dropped.
    Calendar ToCalendar() const;
    double ToUnixSeconds() const;
    /// The midnight that began this day.
    DateTime Date() const { return {ticks - ticks % TimeSpan::TicksPerDay}; }

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};
