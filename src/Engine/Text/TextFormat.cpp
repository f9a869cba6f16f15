/*
 * Upper-cases text and writes numbers by a locale's rules through ICU. The number functions take a
 * base formatter cached by locale name, derive one with their own precision and grouping, and
 * share the path to UTF-8. The cache has no lock, so numbers must be formatted by one thread at a
 * time.
 */
#include "Engine/Text/TextFormat.h"

#include <unicode/numberformatter.h>

#include <map>

namespace TextFormat {
namespace {

using icu::number::LocalizedNumberFormatter;
using icu::number::Precision;

// Hides the binary tail of a float: 0.1f widens to 0.10000000149 but prints as 0.1.
constexpr int FloatDigits = 7;

icu::Locale LocaleNamed(const std::string& name) {
    const bool unset = name.empty() || name == "C" || name == "POSIX";
    return icu::Locale::createCanonical(unset ? "en" : name.c_str());
}

const LocalizedNumberFormatter& FormatterFor(const std::string& locale) {
    static std::map<std::string, LocalizedNumberFormatter> formatters;
    // Map entries stay put as others are added, so the returned reference remains valid.
    auto [entry, isNew] = formatters.try_emplace(locale);
    if (isNew) {
        // The game's other numbers are written in Western digits in every language.
        icu::Locale western = LocaleNamed(locale);
        UErrorCode status = U_ZERO_ERROR;
        western.setKeywordValue("numbers", "latn", status);
        // ICU would otherwise round halves to the even digit: 2.5 without decimals is 3 here, not
        // 2.
        entry->second = icu::number::NumberFormatter::withLocale(western).roundingMode(UNUM_ROUND_HALFUP);
    }
    return entry->second;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string encoded;
    return text.toUTF8String(encoded);
}

std::string Format(const LocalizedNumberFormatter& formatter, double value) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU calls do nothing once the status holds an error, so one status serves both steps.
    return ToUtf8(formatter.formatDouble(value, status).toString(status));
}

}  // namespace

std::string UpperCase(std::string_view text, const std::string& locale) {
    // The locale matters: in Turkish, i becomes a dotted capital. The result can also be longer,
    // as ß becomes SS.
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(LocaleNamed(locale)));
}

std::string Grouped(double value, int decimals, const std::string& locale) {
    return Format(
        FormatterFor(locale).precision(Precision::fixedFraction(decimals)).grouping(UNUM_GROUPING_ON_ALIGNED),
        value);
}

std::string General(float value, const std::string& locale) {
    return Format(FormatterFor(locale)
                      .precision(Precision::maxSignificantDigits(FloatDigits))
                      .grouping(UNUM_GROUPING_OFF),
                  value);
}

std::string Percent(double share, int decimals, const std::string& locale) {
    // The percent unit only adds the sign and does not scale, hence the factor of 100 below.
    return Format(FormatterFor(locale)
                      .unit(icu::NoUnit::percent())
                      .precision(Precision::fixedFraction(decimals))
                      .grouping(UNUM_GROUPING_ON_ALIGNED),
                  share * 100);
}

}  // namespace TextFormat
