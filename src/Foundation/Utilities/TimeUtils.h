#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Utilities/DateTime.h"

/// The game's one clock, and the text form in which time stamps are stored.
namespace TimeUtils {

/// Each letter stands for one digit; every other character stands for itself.
inline constexpr std::string_view DATE_TIME_FORMAT = "dd/MM/yyyy HH:mm:ss";
/// Stored times follow no player's locale: Gregorian dates, Western digits and fixed separators.
inline constexpr std::string_view APPLIED_CULTURE = "C";
/// The minimum date, which callers read as "never".
inline constexpr DateTime DEFAULT{};

/// The device clock's time in UTC.
DateTime Now();
std::string SerialisedNow();

/// The date in `DATE_TIME_FORMAT`, whatever the player's language.
std::string SerialiseDateTime(DateTime date);
/// Reads exactly `DATE_TIME_FORMAT`; any other text gives `DEFAULT`.
DateTime ParseDateTime(std::string_view text);

/// The date in another pattern of the letters y, M, d, H, m and s, such as "yyyyMMdd_HHmmss".
std::string Format(DateTime date, std::string_view pattern);
/// Reads text that follows such a pattern exactly and names a moment that exists.
std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

}  // namespace TimeUtils

namespace VaskUtils {

/// A duration as [-][d.]hh:mm:ss. Fractions of a second are dropped.
std::string FormatSecondsToTime(int seconds);
std::string FormatSecondsToTime(float seconds);
std::string FormatHoursToTime(float hours);

/// Rounded towards zero to a multiple of `roundTicks`, which must not be 0.
DateTime Trim(DateTime date, std::int64_t roundTicks);
TimeSpan Trim(TimeSpan duration, std::int64_t roundTicks);

}  // namespace VaskUtils
